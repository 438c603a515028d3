/*
 * Lists the stored fields of spring data, which nest from the model through its bones to their
 * colliders. Bones are referred to by name, and the manager's importer resolves these.
 */
#include "battle/presentation/springs/simple_spring_data.h"

namespace drevan::SimplePhysics {

// Both shapes become the same runtime collider, a sphere being a segment whose ends coincide.
SCHEMA(SimpleSpringColliderData::ColliderA, FIELDS(offset, radius));
SCHEMA(SimpleSpringColliderData::ColliderB, FIELDS(radius, offsetA, offsetB, transformA, transformB));
SCHEMA(SimpleSpringColliderData, FIELDS(colliderName, datasA, datasB));
SCHEMA(SimpleSpringBoneData,
       FIELDS(transformName, refChildTransformName, boneAxis, radius, stiffnessForce, dragForce, colliders, springForce,
              childConstraintA, childConstraintB, childConstraintOffsetA, childConstraintOffsetB, childConstraintRadius,
              ForceConstraintName, ForceConstraintOffset, ForceConstraintRadius, isGroundCollision));
SCHEMA(SimpleSpringWindData, FIELDS(direction));
SCHEMA(SimpleSpringData, FIELDS(bones, wind, springType));

} // namespace drevan::SimplePhysics
