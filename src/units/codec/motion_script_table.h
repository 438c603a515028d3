#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "units/codec/motion_script.h"

namespace drevan {

using MotionScriptTable = std::map<std::string, std::shared_ptr<const MotionScript>, std::less<>>;

/// The table is cut short, is malformed, or has one name twice.
class MotionScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string WriteMotionScripts(const MotionScriptTable& table);

/// Throws `MotionScriptError`; the scripts before the fault stay in the table.
void ReadMotionScripts(std::string_view bytes, MotionScriptTable& table);

} // namespace drevan
