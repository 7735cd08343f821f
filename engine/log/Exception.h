#pragma once

#include <array>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Base of every error the game throws and catches. Records where it was thrown (from the
// default source_location argument) and the return addresses of the stack at construction;
// the addresses are turned into text only when the trace is read, so throwing stays cheap.
class Exception : public std::exception {
public:
    // Forced inline, like every subclass's constructors, so that the return address they read
    // is the throw site's own: the trace then starts at the throw site's caller.
    [[gnu::always_inline]] explicit Exception(std::source_location where = std::source_location::current())
        : Exception("Exception of type 'System.Exception' was thrown.", where, __builtin_return_address(0)) {}
    [[gnu::always_inline]] explicit Exception(std::string message,
                                              std::source_location where = std::source_location::current())
        : Exception(std::move(message), where, __builtin_return_address(0)) {}

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }
    // The runtime type name crash reports print, e.g. "System.ArgumentException".
    virtual std::string_view TypeName() const { return "System.Exception"; }

    const char* File() const { return where_.file_name(); }
    int Line() const { return static_cast<int>(where_.line()); }
    const char* Function() const { return where_.function_name(); }
    // The identity of the throwing method; two throws from one function give the same text.
    std::string TargetSite() const { return where_.function_name(); }

    // "  at Function (file:line)" for the throw site, then one "  at symbol" line per frame.
    std::vector<std::string> StackLines() const;
    // StackLines joined with '\n'.
    std::string StackTrace() const;
    // "TypeName: Message" followed by the trace, as a log line shows an uncaught failure.
    std::string ToString() const;

private:
    Exception(std::string message, std::source_location where, void* throwSiteReturn);
    void CaptureStack(void* throwSiteReturn);

    static constexpr int MaxFrames = 16;

    std::string message_;
    std::source_location where_;
    std::array<void*, MaxFrames> frames_{};
    int frameCount_ = 0;
};

// Each kind keeps the runtime's default message for a throw without one.
#define ENGINE_DECLARE_EXCEPTION(Name, Base, RuntimeName, DefaultMessage)                          \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        [[gnu::always_inline]] explicit Name(std::source_location where = std::source_location::current()) \
            : Base(DefaultMessage, where) {}                                                       \
        [[gnu::always_inline]] explicit Name(std::string message,                                  \
                                             std::source_location where = std::source_location::current()) \
            : Base(std::move(message), where) {}                                                   \
        std::string_view TypeName() const override { return RuntimeName; }                         \
    }

ENGINE_DECLARE_EXCEPTION(ArgumentException, Exception, "System.ArgumentException",
                         "Value does not fall within the expected range.");
ENGINE_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "System.ArgumentNullException",
                         "Value cannot be null.");
ENGINE_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException, "System.ArgumentOutOfRangeException",
                         "Specified argument was out of the range of valid values.");
ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception, "System.InvalidOperationException",
                         "Operation is not valid due to the current state of the object.");
ENGINE_DECLARE_EXCEPTION(NullReferenceException, Exception, "System.NullReferenceException",
                         "Object reference not set to an instance of an object.");
ENGINE_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception, "System.IndexOutOfRangeException",
                         "Index was outside the bounds of the array.");
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception, "System.Collections.Generic.KeyNotFoundException",
                         "The given key was not present in the dictionary.");
ENGINE_DECLARE_EXCEPTION(FormatException, Exception, "System.FormatException",
                         "One of the identified items was in an invalid format.");
ENGINE_DECLARE_EXCEPTION(IOException, Exception, "System.IO.IOException", "I/O error occurred.");
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception, "System.NotSupportedException",
                         "Specified method is not supported.");
ENGINE_DECLARE_EXCEPTION(NotImplementedException, Exception, "System.NotImplementedException",
                         "The method or operation is not implemented.");
ENGINE_DECLARE_EXCEPTION(OverflowException, Exception, "System.OverflowException",
                         "Arithmetic operation resulted in an overflow.");

#undef ENGINE_DECLARE_EXCEPTION

}  // namespace Engine
