#include "High/High.h"
#include "Low/Low.h"

int highValue() { return lowValue() + 1; }
