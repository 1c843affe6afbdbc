// The table of resources compiled into the program.
#pragma once

#include "kit/Resources.h"

#include <span>

std::span<const kit::ResourceEntry> programResources();
