#pragma once

#include <string>

namespace Ruridid {

/// A library of the system loaded when it is first wanted rather than at start, and kept for the rest of the run.
/// Its functions are found by name; a library or function that is missing is an error that names it.
class LoadedLibrary {
public:
    /// `what` names the library in errors, e.g. "The network library".
    LoadedLibrary(const char* fileName, std::string what);

    /// Sets `function` to the library's function of that name; a library without it is let go.
    template <typename Function>
    void Find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(Symbol(name));
    }

private:
    void* Symbol(const char* name);

    std::string _what;
    void* _handle = nullptr;
};

} // namespace Ruridid
