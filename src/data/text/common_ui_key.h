/*
 * Gives code compile-time constants for icon sprite names, so that a mistyped name fails to build
 * instead of missing its sprite.
 */
#pragma once

/// The sprite names of the common item icons.
namespace drevan::CommonUIKey {

inline constexpr const char* AVATAR_001 = "avatar001";
inline constexpr const char* CRADLE_001 = "cradle001";
inline constexpr const char* CRADLE_002 = "cradle002";
inline constexpr const char* CRADLE_003 = "cradle003";
inline constexpr const char* CREDIT_001 = "credit001";
inline constexpr const char* CREDIT_002 = "credit002";
// Values keep the underscore between words but have none before the number, so a value cannot be
// derived by just lowering the constant's case.
inline constexpr const char* EXTENSION_ATTACH_001 = "extension_attach001";
inline constexpr const char* EXTENSION_CHARA_001 = "extension_chara001";
inline constexpr const char* EXTENSION_FRIEND_001 = "extension_friend001";
inline constexpr const char* FRIENDPOINT_001 = "friendpoint001";
inline constexpr const char* GASHATICKET_001 = "gashaticket001";
inline constexpr const char* GASHATICKET_002 = "gashaticket002";
inline constexpr const char* JEWELRY_001 = "jewelry001";
inline constexpr const char* JEWELRY_002 = "jewelry002";
inline constexpr const char* RECOVERY_SOUL_001 = "recovery_soul001";
inline constexpr const char* RECOVERY_STAMINA_001 = "recovery_stamina001";
inline constexpr const char* SOUL_001 = "soul001";
// The value differs from the constant in wording and has a capital letter.
inline constexpr const char* ZO_001 = "Zo_point001";

} // namespace drevan::CommonUIKey
