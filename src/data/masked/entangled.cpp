/*
 * Draws the masks for the holders; SetValue XORs with the mask, so the mask is set first.
 */
#include "data/masked/entangled.h"

#include "engine/core/random.h"

namespace drevan {
namespace {

constexpr int kMaskBits = 31;

int DrawMask() {
    return Random::Mask::Range(0, std::numeric_limits<int>::max());
}

} // namespace

SCHEMA(EntangledInt, FIELDS(m_Value, m_Mask));
SCHEMA(EntangledLong, FIELDS(m_Value, m_Mask));

void EntangledInt::_Initialize(int i) {
    m_Mask = DrawMask();
    SetValue(i);
}

void EntangledLong::_Initialize(int64_t i) {
    m_Mask = DrawMask();
    // The second draw goes above the 31 bits of the first, without overlap.
    m_Mask |= int64_t{DrawMask()} << kMaskBits;
    SetValue(i);
}

} // namespace drevan
