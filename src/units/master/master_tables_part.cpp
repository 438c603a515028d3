/*
 * Keeps one program-wide list of part makers, appended to by `Register` and handed out read-only
 * by `Makers`.
 */
#include "units/master/master_tables_part.h"

namespace drevan {
namespace {

std::vector<std::pair<std::type_index, MasterTablesPart::Make>>& Registry() {
    // Built on first use: registering constants in other source files may run before this file's
    // own statics exist.
    static std::vector<std::pair<std::type_index, MasterTablesPart::Make>> makers;
    return makers;
}

} // namespace

void MasterTablesPart::DecodeTables(MasterDataHolderBase&) {}

Routine MasterTablesPart::LoadDocuments() {
    co_return;
}

const std::vector<std::pair<std::type_index, MasterTablesPart::Make>>& MasterTablesPart::Makers() {
    return Registry();
}

void MasterTablesPart::Register(std::type_index type, Make make) {
    Registry().emplace_back(type, make);
}

} // namespace drevan
