/*
 * Lays out the visible stage blocks and the dragon's room from a stage count, and finds
 * checkpoints by their place in the route. DataMgr::GameStage holds the lasting count; activeStage
 * is the count last laid out. Start, Next_Stage and Reset all pass GameStage to Set_Stage, so a
 * different number given to Set_Stage directly lasts only until one of them runs.
 */
#include "sword/StageMgr.h"

#include "engine/core/Engine.h"
#include "sword/CheckPointItem.h"
#include "sword/DataMgr.h"
#include "sword/Dragon.h"
#include "sword/MainUI.h"
#include "sword/PlayerController.h"

namespace R57 {

eng::Ref<StageMgr> StageMgr::Instance;

namespace {
constexpr eng::Vec3 kAboveDragon{0, 6, 0};
}

void StageMgr::awake() { Instance = this; }

void StageMgr::start() { Set_Stage(DataMgr::GameStage); }

void StageMgr::Set_Stage(int stageNum) {
    activeStage = stageNum;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        eng::GameObject* block = stages[i].get();
        if (!block) continue;
        if (static_cast<int>(i) < activeStage) {
            block->setActive(true);
            block->transform().setPosition({kStageWidth * static_cast<float>(i), 0, 0});
        } else {
            block->setActive(false);
        }
    }
    // At stage 3, blocks 0 to 2 stand at x 0, 30 and 60, and the room at 90.
    if (DragonRoom) DragonRoom->transform().setPosition({kStageWidth * static_cast<float>(activeStage), 0, 0});
    if (MainUI::Instance) MainUI::Instance->Update_Infos();
    if (Dragon::Instance) Dragon::Instance->Set_EyeScale(1);
}

void StageMgr::Next_Stage() {
    DataMgr::GameStage += 1;
    Set_Stage(DataMgr::GameStage);
}

void StageMgr::Reset(bool) {
    Set_Stage(DataMgr::GameStage);
    for (const eng::Ref<CheckPointItem>& c : checkPoints)
        if (c) c->Reset();
}

int StageMgr::Get_CheckPointIndex(const CheckPointItem* item) const {
    // An empty list entry would otherwise match a null item.
    if (!item) return -1;
    for (std::size_t i = 0; i < checkPoints.size(); ++i)
        if (checkPoints[i].get() == item) return static_cast<int>(i);
    return -1;
}

void StageMgr::Next_CheckPoint() {
    PlayerController* pc = PlayerController::Instance.get();
    if (!pc) return;
    const int i = Get_CheckPointIndex(pc->checkPoint_Curr.get());
    const std::size_t next = static_cast<std::size_t>(i + 1);
    // An unknown current checkpoint gives i = -1 and next = 0; testing i keeps that from choosing
    // the first checkpoint.
    if (i >= 0 && next < checkPoints.size() && checkPoints[next] && checkPoints[next]->Alive()) {
        pc->GoToCheckPoint(checkPoints[next]->Position());
        return;
    }
    if (Dragon::Instance) pc->GoToCheckPoint(Dragon::Instance->transform().position() + kAboveDragon);
}

}  // namespace R57
