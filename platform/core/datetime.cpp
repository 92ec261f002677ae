#include "platform/core/datetime.h"
