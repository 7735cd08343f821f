#pragma once

#include <exception>
#include <string>

// Turns an exception into a short text: its message, its type and the method names of the
// first stack lines. The parts are copied, so the text can be made after the exception is gone.
class ExceptionParser {
public:
    explicit ExceptionParser(const std::exception& handler);
    ExceptionParser(std::string message, std::string typeName, std::string stackTrace);

    std::string ToString() const;

private:
    std::string message_;
    std::string typeName_;
    std::string stackTrace_;
};
