// The whole drawing kit and sound kit. A family includes this and nothing else.
#pragma once

#include "kit/Buttons.h"
#include "kit/Cards.h"
#include "kit/Family.h"
#include "kit/Icons.h"
#include "kit/Panels.h"
#include "kit/People.h"
#include "kit/Sheet.h"
#include "kit/Sounds.h"

#include <fmt/core.h>
