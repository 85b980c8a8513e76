/*
 * Sets an environment variable in the constructor and puts back its earlier state in the
 * destructor, unsetting it if it was not set before.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace strivane::test {

/// Gives an environment variable another value while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        // Copied before setenv, which may invalidate the pointer that getenv gave.
        if (const char* before = std::getenv(name)) {
            _before = before;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Kept as a pointer, so the name must outlive this object, as a literal does.
    const char* _name;
    std::optional<std::string> _before;
};

} // namespace strivane::test
