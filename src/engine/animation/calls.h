#pragma once

#include <string>
#include <string_view>

namespace drevan {

class SceneObject;

namespace animation {

/// Runs "OnHit(2); OnFinish". Each goes to the components that list the handler on the nearest object that has one,
/// from `node` upwards. One that nobody lists is an error.
void SendCalls(SceneObject& root, std::string_view node, std::string_view calls);
/// Throws unless all of them would arrive.
void CheckCalls(SceneObject& root, std::string_view node, std::string_view calls);

} // namespace animation
} // namespace drevan
