#pragma once

#include <string>

/// Texts of amounts.
namespace drevan::TextUtility {

/// The multiplication sign.
std::string GetMultiple();
/// The sign, then the amount.
std::string GetxNum(int b);
std::string GetxNum(const std::string& b);
std::string GetxNumColorTag(int b, const std::string& colorTag);
/// A name, the sign and the amount.
std::string GetAxB(const std::string& a, int b);

} // namespace drevan::TextUtility
