/*
 * Builds amount texts from localized pieces, with the overloads of GetxNum sharing one way to
 * place the sign.
 */
#include "ui/widgets/text_utility.h"

#include "data/text/localize.h"

namespace drevan::TextUtility {

std::string GetMultiple() {
    return Localize("HO_GSA_12");
}
std::string GetxNum(int b) {
    // Groups the digits by thousands, so 1234 reads 1,234 after the sign.
    return GetxNum(Format("{0:#,0}", b));
}
std::string GetxNum(const std::string& b) {
    return GetMultiple() + b;
}

std::string GetxNumColorTag(int b, const std::string& colorTag) {
    return Format("<color={0}>{1}</color>", colorTag, GetxNum(b));
}

std::string GetAxB(const std::string& a, int b) {
    return Localize("HO_SHP_PNT_15", a, Format("{0:#,0}", b));
}

} // namespace drevan::TextUtility
