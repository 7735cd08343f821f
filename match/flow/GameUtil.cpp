#include "match/flow/GameUtil.h"

#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Camera.h"
#include "match/camera/GameCamera.h"
#include "match/hub/GameManager.h"
#include "match/hub/MatchUtility.h"
#include "match/state/GameInfo.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "match/state/Team.h"
#include "mechanism/ball/BallManager.h"
#include "mechanism/ball/Spline.h"
#include "mechanism/hub/Instance.h"
#include "tables/ball/BallDataTBL.h"
#include "tables/card/PlayerPitchStat.h"
#include "tables/define/PlayerDefinePitchTBL.h"

#include <algorithm>
#include <cmath>

namespace Match {

using Engine::Vector2;
using Engine::Vector3;

namespace {

Vesk::Mechanism::BallManager* BallMgr() { return Vesk::Mechanism::BallManager::Current(); }

float Width() { return static_cast<float>(Engine::Screen::width()); }
float Height() { return static_cast<float>(Engine::Screen::height()); }

}  // namespace

Engine::Camera* GameUtil::uguiCam() {
    GameManager* mgr = IUtility::gameMgr();
    return mgr ? mgr->uiCamera() : nullptr;
}

Engine::Camera* GameUtil::gameCam() { return IUtility::gameMgr() ? GameCamera::Inst().camera() : nullptr; }

float GameUtil::resolutionMax() { return std::max(Height() / 720.0f, Width() / 1280.0f); }
float GameUtil::resolutionMin() { return std::min(Height() / 720.0f, Width() / 1280.0f); }
float GameUtil::resolutionToWorld() { return std::max(720.0f / Height(), 1280.0f / Width()); }

Vector2 GameUtil::GameWorldToScreen(Vector3 p) {
    Engine::Camera* cam = gameCam();
    if (!cam) return {};
    const Vector3 s = cam->WorldToScreenPoint(p);
    return {s.x, s.y};
}

Vector3 GameUtil::ScreenToGameWorld(Vector3 p) {
    Engine::Camera* cam = gameCam();
    if (!cam) return Vector3::zero;
    const float depth = std::fabs(cam->transform()->position().z);
    return cam->ScreenToWorldPoint(Vector3(p.x, p.y, depth));
}

Vector3 GameUtil::UGUIWorldToScreen(Vector3 p) {
    Engine::Camera* cam = uguiCam();
    return cam ? cam->WorldToScreenPoint(p) : Vector3::zero;
}

Vector3 GameUtil::ScreenToUGUIWorld(Vector3 p) {
    Engine::Camera* cam = uguiCam();
    return cam ? cam->ScreenToWorldPoint(p) : Vector3::zero;
}

Vector3 GameUtil::WorldToUGUIWorld(Vector3 p) {
    Engine::Camera* game = gameCam();
    Engine::Camera* ui = uguiCam();
    if (!game || !ui) return Vector3::zero;
    Vector3 w = ui->ViewportToWorldPoint(game->WorldToViewportPoint(p));
    w.z = 0.0f;
    return w;
}

Vector3 GameUtil::UGUIWorldToWorld(Vector3 p) {
    Engine::Camera* game = gameCam();
    Engine::Camera* ui = uguiCam();
    if (!game || !ui) return Vector3::zero;
    const float d = game->WorldToScreenPoint(Vector3::zero).z;
    return ScreenToGameWorld(ui->WorldToScreenPoint(Vector3(p.x, p.y, d)));
}

int GameUtil::ConvertMileToKM(float km) { return static_cast<int>(std::round(km * 0.621371)); }

Engine::Rect GameUtil::GetStrikeZoneSize() {
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    const Vector3 center = MatchUtility::strikeZoneCenter();
    const float w = zone.width;
    const float h = zone.height;
    const Vector2 lowerLeft = GameWorldToScreen({-w * 0.5f, center.y - h * 0.5f, 0.0f});
    const Vector2 upperRight = GameWorldToScreen({w * 0.5f, center.y + h * 0.5f, 0.0f});
    const Vector2 c = GameWorldToScreen(center);
    const float res = resolutionMin();
    return Engine::Rect(c.x, c.y, std::fabs(upperRight.x - lowerLeft.x) / res, std::fabs(upperRight.y - lowerLeft.y) / res);
}

bool GameUtil::IsStrike(Vector2 p) {
    MatchUtility::CalcStrikeZone();
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    return zone.xMin() <= p.x && p.x < zone.xMax() && zone.yMin() <= p.y && p.y < zone.yMax();
}

bool GameUtil::GetBallPickingPosition(Vector3 start, Vector3 end, bool showAll, float showRatio, Vector3& position) {
    position = Vector3::zero;
    Vesk::Mechanism::BallManager* ball = BallMgr();
    if (!ball || !ball->ballObject() || !ball->splineBall()) return false;
    if (ball->ballObject()->transform()->position().z < 0.0f) return false;
    const Vector2 zero2 = ball->splineZeroPos();
    const Vector3 zero(zero2.x, zero2.y, 0.0f);
    const float d1 = Vector3::Distance(zero, ball->splineBall()->FindPosition(showAll ? 0.0f : showRatio));
    const float d2 = Vector3::Distance(zero, ball->GetBallPos());
    if (d1 < d2 || d1 <= 0.0f) return false;
    const Vector3 p = start + (end - start) * (1.0f - d2 / d1);
    position = Vector3(p.x, p.y, 0.0f);
    return true;
}

namespace {

const PlayerAttribute* DefendingPitcher() {
    const GameManager* mgr = IUtility::gameMgr();
    const Team* defense = mgr ? mgr->defenseTeam() : nullptr;
    const Player* pitcher = defense ? defense->pitcher() : nullptr;
    return pitcher ? pitcher->playerAttribute() : nullptr;
}

}  // namespace

GameUtil::PitchIndicators GameUtil::GetPitchDirIndicatorsData(int pitchTID) {
    const PlayerAttribute* attribute = DefendingPitcher();
    return GetPitchDirIndicatorsData(attribute ? attribute->GetPitch(pitchTID) : nullptr);
}

GameUtil::PitchIndicators GameUtil::GetPitchDirIndicatorsData(PitchType pitchType) {
    const PlayerAttribute* attribute = DefendingPitcher();
    return GetPitchDirIndicatorsData(attribute ? attribute->GetPitch(pitchType) : nullptr);
}

GameUtil::PitchIndicators GameUtil::GetPitchDirIndicatorsData(const PlayerPitchStat* pitch) {
    PitchIndicators out;
    if (!pitch) return out;
    const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(pitch->pitchTID);
    if (!row) return out;
    out.turn = row->pitchTurn;
    const int a = pitch->average();
    int prev = 0;
    constexpr int last = 4;
    for (int k = 0; k <= last; ++k) {
        const int sk = row->pitchStatSection[static_cast<size_t>(k)];
        if (sk == 0) break;
        if (prev <= a && a < sk) {
            out.count = static_cast<std::uint8_t>(k);
            break;
        }
        out.count = static_cast<std::uint8_t>(k);
        if (sk != prev) {
            prev = sk;
            if (k == last) out.count = static_cast<std::uint8_t>(k);
        }
    }
    return out;
}

int GameUtil::ConvertTiming(float timing) {
    if (timing < 0.05f) return 0;
    if (timing < 0.4f) return 1;
    if (timing < 0.6f) return 2;
    if (timing < 0.95f) return 3;
    return 4;
}

int GameUtil::CalcPitchSpeedForUI(float ballSpeed) {
    if (ballSpeed <= 0.0f) return 0;
    GameManager* mgr = IUtility::gameMgr();
    GameInfo* info = mgr ? mgr->gameInfo() : nullptr;
    Vesk::Mechanism::BallManager* ball = BallMgr();
    if (!info || !ball) return 0;
    const BallData* row = BallDataTBL::GetBallData(info->pitchTID(), true);
    if (!row) return 0;
    return static_cast<int>(std::round(ball->throwDistance() / (ballSpeed / 3.6f) * row->throwSpeedRatio));
}

}  // namespace Match
