#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>

// One declaration of a type's field or member names serves JSON, scene data, copying and names as text.

/// Inside a class: its fields that have a name in data. At most 52.
#define STRIVANE_FIELDS(Class, ...) BOOST_DESCRIBE_CLASS(Class, (), (__VA_ARGS__), (), ())
/// The same for a class that also has the fields of its base.
#define STRIVANE_FIELDS_AFTER(Base, Class, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (__VA_ARGS__), (), ())
/// After an enumeration in a namespace: its members.
#define STRIVANE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
/// After an enumeration inside a class: its members.
#define STRIVANE_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace strivane {

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

/// Calls `visit(name, value)` for each member of the enumeration, in declared order.
template <DescribedEnum Enum, class Visitor>
constexpr void ForEachMember(Visitor&& visit) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto member) { visit(std::string_view(member.name), member.value); });
}

/// Calls `visit(name, pointerToMember)` for each field of the record, those of its base first.
template <DescribedRecord Record, class Visitor>
constexpr void ForEachField(Visitor&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<Record, mod_any_access | mod_inherited>>(
        [&](auto field) { visit(std::string_view(field.name), field.pointer); });
}

/// The member's name; empty for a value that is no member.
template <DescribedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
    std::string_view found;
    ForEachMember<Enum>([&](std::string_view name, Enum member) {
        if (member == value && found.empty()) {
            found = name;
        }
    });
    return found;
}

/// The member with exactly this name.
template <DescribedEnum Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view text) {
    std::optional<Enum> found;
    ForEachMember<Enum>([&](std::string_view name, Enum member) {
        if (name == text) {
            found = member;
        }
    });
    return found;
}

} // namespace strivane
