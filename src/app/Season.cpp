#include "app/Season.h"
