#include "content/units/PlayersSettingsValues.h"

PlayersSettings& GamePlayersSettings() {
    static PlayersSettings settings = [] {
        PlayersSettings s;
        s.defaultExplosionFactor = 1.0f;
        s.defaultRangeFactor = 1.25f;
        s.attackCooldownFactor = 1.0f;
        s.defaultMoveSpeedFactor = 1.0f;
        s.chapterPerMoney = 8;
        s.killPerMoney = 2;
        s.chapterCount_x_StarAmount = 5;
        s.conveyorSpeed = 2;
        return s;
    }();
    return settings;
}
