// SPDX-License-Identifier: MIT
// The program's resource tables.
#pragma once

#include "ResourceTypes.h"

const ResourceTables& QuenmarResources();
