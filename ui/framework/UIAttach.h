#pragma once

// A holder of a T with the screen hooks, none of which does anything yet.
template <class T>
class UIAttach {
public:
    virtual ~UIAttach() = default;
    virtual void SetActive(bool value) { (void)value; }
    virtual void Init() {}
    virtual void Clear() {}
};
