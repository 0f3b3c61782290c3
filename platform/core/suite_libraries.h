#pragma once

#include <cstdint>
#include <exception>

/// File names and entries of the suite's libraries that are loaded by name from the host's folder.
namespace vortil {

inline constexpr const char* kErrorLibrary = "VMvError.dll";
/// `kind` is "R" resources, "D" database, "C" conversion, "X" any other error, or "G" when `error` is null.
using PGnMostrarErrorEntry = void(std::uintptr_t window, const char16_t* title, const char16_t* kind, int reserved,
                                  const std::exception* error);

inline constexpr const char* kHandOffLibrary = "VMvParams.dll";
/// The caller releases the text with free().
using GetParamsEntry = char16_t*();
using SetParamsEntry = void(const char16_t* text);

} // namespace vortil
