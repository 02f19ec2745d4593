#include "game/BlockRecord.h"

namespace kelmaro {

TBlockRec Block;

}  // namespace kelmaro
