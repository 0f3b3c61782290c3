/*
 * Holds the identities of the two server components as static UTF-16 literals, so pointers to them
 * can be lent to the host without copying.
 */
#pragma once

namespace vortil::velto {

inline constexpr const char16_t* kDcomClassId = u"{6B1F0C52-93D4-4A77-8E25-0D7C41A9B3E6}";
inline constexpr const char16_t* kDcomProgramId = u"VNmVelto.VNmVeltoDmr";

inline constexpr const char16_t* kBridgeClassId = u"{C48E27A1-5F60-4B9D-A312-7E95D0F8642B}";
inline constexpr const char16_t* kBridgeProgramId = u"VNmVeltoBD.VNmVelto";
inline constexpr const char16_t* kBridgePublicKeyToken = u"3d9a61f07c24be85";

} // namespace vortil::velto
