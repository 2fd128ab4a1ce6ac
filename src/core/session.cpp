/*
 * Restores the open-play choices, sound effects and loadPending at each opening; progress and
 * options keep their values.
 */
#include "core/session.h"

namespace core {

void ResetFrontEndDefaults(Session& session) {
  session.gameMode = kOpenPlayMode;
  session.mapSize = 24;
  session.landFertility = 1;
  session.startingMoneyLevel = 2;
  session.difficultyPercent = 100;
  session.soundEffectsOn = 1;
  session.loadPending = 0;
}

}  // namespace core
