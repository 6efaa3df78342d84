/*
 * Carries a message through std::runtime_error and, when given one, the exception that led to it,
 * so a handler can still reach the cause.
 */
#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace game {

// Raised by a base operation that every subclass must override.
class SubclassResponsibilityException : public std::runtime_error {
public:
    SubclassResponsibilityException() : std::runtime_error("A subclass must override this operation") {}
    explicit SubclassResponsibilityException(const std::string& message) : std::runtime_error(message) {}
    SubclassResponsibilityException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    // Null unless the two-argument constructor received one; test it before
    // std::rethrow_exception, which requires a non-null pointer.
    const std::exception_ptr& inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace game
