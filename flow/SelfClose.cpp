/*
 * Each enable starts a delayed routine that ends by deactivating its own object.
 */
#include "flow/SelfClose.h"

#include "engine/core/GameObject.h"

void SelfClose::OnEnable() { StartRoutine(CloseLater()); }

engine::Routine SelfClose::CloseLater() {
    co_await engine::WaitForSeconds(closeDelay);
    gameObject().SetActive(false);
}
