#pragma once

#include <memory>

#include "engine/core/math.h"

namespace tanwick {

class GameObject;

/// Where an object stands, relative to its parent. Every object has exactly one.
class Transform {
public:
    explicit Transform(GameObject& object) : object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    GameObject& gameObject() const { return object; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    /// In the world; on a canvas that is screen pixels.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Forward() const;

    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    /// Gives the origin while the object or an ancestor is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;
    const Mat4& WorldMatrix() const;

protected:
    /// The object was made, activated, deactivated, moved within the hierarchy or is about to be removed.
    virtual void OnHierarchyChanged() {}
    /// The local position has changed.
    virtual void OnMoved() {}
    /// A new transform of this one's kind, for a child.
    virtual std::unique_ptr<Transform> MakeSimilar(GameObject& child) const {
        return std::make_unique<Transform>(child);
    }

private:
    friend class GameObject;

    void Invalidate();

    GameObject& object;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 world{1};
    mutable bool worldIsStale = true;
};

}  // namespace tanwick
