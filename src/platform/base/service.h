#pragma once

#include <typeinfo>

namespace strivane {

[[noreturn]] void PanicOverType(const char* before, const std::type_info& type, const char* after);

/// Base of an engine part of which one exists at a time. The engine owns it; everything else reaches it by `T::Get()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        if (_current == nullptr) {
            PanicOverType("", typeid(T), " is used while there is none");
        }
        return static_cast<T&>(*_current);
    }

    static bool Exists() { return _current != nullptr; }

protected:
    Service() {
        if (_current != nullptr) {
            PanicOverType("a second ", typeid(T), " is made");
        }
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

} // namespace strivane
