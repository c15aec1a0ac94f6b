#pragma once

// An upward include, which the check must find.
#include "app/Top.h"
