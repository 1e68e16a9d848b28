#pragma once

#include <string>
#include <vector>

namespace plotweave::test {

/// A public declaration of a function of the library's installed headers, each overload its own.
struct Declaration {
    /// "Class::name(types)", and " const" after it for a const member: the parameter types as the header writes them,
    /// without names, defaults or the spaces before `*` and `&`, joined by ", ".
    std::string key;
    std::string owner;  ///< The class, "Outer::Inner" for a nested one, or "" at namespace scope.
    std::string name;
    std::string returned;  ///< The type that it returns.
    bool isConst = false;
    bool isStatic = false;
    /// Of a `plotweave::Designer`, whose edits are not named `cmd…`.
    bool designer = false;
    /// The names of the parameters that are handed a model object, a diagram, an object on one or a control, or a
    /// list of them: by pointer or reference, const or not, or a vector, span or list of pointers. An out-pointer
    /// hands none.
    std::vector<std::string> objects;
    /// Whether one of them is handed so that the callee may change it: not as a constant object or a list of them.
    bool handsChangeable = false;
};

/// The public declarations of the installed headers: the members of the public sections of their classes, and their
/// free functions. A constructor, a destructor, an operator and an abstract declaration are none: the overrides of the
/// last are.
std::vector<Declaration> publicDeclarations();

/// Whether an entry point of this name only reads: it looks an object up, compares with it or writes what it holds,
/// and keeps nothing of what it is handed (`get…`, `is…`, `find…` and the like), or drops what is kept under its
/// address (`forget…`).
bool isRead(const std::string& name);

}  // namespace plotweave::test
