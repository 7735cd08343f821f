#pragma once

#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <exception>
#include <string>

namespace Vesk::Zorb3::Utility {

// Logs a failure, pauses a development run and throws.
class Utility_Exception {
public:
    [[noreturn]] static void Throw(const std::string& message) {
        Engine::Debug::LogError(message);
        Engine::Debug::Break();
        throw Engine::Exception(message);
    }

    // Throws the inner failure the exception wraps; one without an inner failure is thrown
    // itself, as it is (never a null to throw).
    template <class E>
    [[noreturn]] static void Throw(const E& exception, std::exception_ptr inner = nullptr) {
        Engine::Debug::LogError(exception.what());
        Engine::Debug::Break();
        if (inner) std::rethrow_exception(inner);
        throw exception;
    }
};

}  // namespace Vesk::Zorb3::Utility
