#include "settings/Options.h"

namespace kelmaro {

TOptionsRec Options;

}  // namespace kelmaro
