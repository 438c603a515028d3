#pragma once

#include "engine/animation/animation_clip.h"

namespace drevan {

class Component;
class SceneObject;

namespace animation {

/// The object that a track or call names; empty when the tree has none.
Ref<SceneObject> FindNode(SceneObject& root, std::string_view path);

/// A property of an object, read and written as up to four numbers. Writing to one that is gone does nothing.
class Target {
public:
    /// Nothing when the tree has no such object. Throws when the object cannot take those keys.
    static std::optional<Target> Find(SceneObject& root, const Channel& channel);

    bool IsSame(const Target& other) const;
    bool isRotation() const { return _property == Property::Orientation; }
    /// Whether it jumps from key to key, as switches, texts and pictures do.
    bool isStepped() const;
    bool Hides(const SceneObject& object) const { return _property == Property::Active && _object.get() == &object; }

    Vec4 Read() const;
    void Write(Vec4 value);
    /// Whether its values are words; those go through the two functions below.
    bool takesWords() const;
    std::string ReadWord() const;
    void WriteWord(const std::string& word);

private:
    bool FindField(std::string_view path);
    void* fieldData() const;
    Vec3 Place() const;
    void SetPlace(Vec3 place);
    /// An offset moved to whole pixels of the screen, where the object is drawn on it.
    Vec3 WholePixels(Vec3 offset) const;
    void WriteField(Vec4 value);

    Ref<SceneObject> _object;
    Property _property = Property::Position;
    Ref<Component> _component;
    /// Null for a component's `enabled`.
    const Type* _type = nullptr;
    size_t _offset = 0;
    /// For an offset: where the object belongs, and where it was last put.
    Vec3 _home{0};
    std::optional<Vec3> _placed;
};

} // namespace animation
} // namespace drevan
