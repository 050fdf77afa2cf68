#include "boards/Board.h"
  #  include "content/Scenes.h"
