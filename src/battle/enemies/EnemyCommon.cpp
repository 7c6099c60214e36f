/*
 * Holds the small steps that ordinary monsters and bosses share, working on the references passed
 * in and keeping no state of their own. An empty reference to an animator, body or anchor is
 * tolerated: the step is skipped, or the enemy's own position is used instead.
 */
#include "battle/enemies/EnemyCommon.h"

#include "battle/controller/MainGameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/anim/Animator.h"
#include "platform/util/Random.h"

namespace dg {

int EnemyCommon::RollBuff(int buff, float per) {
    // Testing buff first avoids spending a draw on an enemy without one, which would shift the
    // later rolls of the shared stream.
    if (buff != -1 && Random::Game().Chance(per)) {
        return buff;
    }
    return -1;
}

void EnemyCommon::SetState(const Ref<Animator>& anim, int st) {
    if (Animator* a = anim.Get()) {
        a->SetInteger("ST", st);
    }
}

void EnemyCommon::WalkLeft(const Ref<Rigidbody2D>& rb, float speed) {
    if (Rigidbody2D* body = rb.Get()) {
        body->velocity = {-speed, 0.0f};
    }
}

void EnemyCommon::Stop(const Ref<Rigidbody2D>& rb) {
    if (Rigidbody2D* body = rb.Get()) {
        body->velocity = {};
    }
}

EnemyCommon::Shot EnemyCommon::SpawnShot(MainGameManager* mng, const Component& self, const Prefab& magic,
                                         const Ref<GameObject>& from) {
    // A null controller also yields the empty Shot, so a caller that finds an object may use mng
    // without testing it again, as the boss does.
    if (mng == nullptr || !magic) {
        return {};
    }
    const int target = mng->PUB_GetDamegeID();
    if (target < 0) {
        return {};
    }
    const GameObject* rec = from.Get();
    const Vec3 at = rec != nullptr ? rec->GetTransform().Position() : self.GetTransform().Position();
    return {target, self.GetEngine().Instantiate(magic, nullptr, at)};
}

GameObject* EnemyCommon::DropMarker(DropRoll::Marker marker, const Prefab& item, const Prefab& wepon,
                                    const Component& self, const Ref<GameObject>& at) {
    const Prefab* which = marker == DropRoll::Marker::Wepon  ? &wepon
                          : marker == DropRoll::Marker::Item ? &item
                                                             : nullptr;
    // Either the roll chose no marker or the enemy has no template for it.
    if (which == nullptr || !*which) {
        return nullptr;
    }
    const GameObject* anchor = at.Get();
    const Vec3 pos = anchor != nullptr ? anchor->GetTransform().Position() : self.GetTransform().Position();
    return self.GetEngine().Instantiate(*which, nullptr, pos);
}

}  // namespace dg
