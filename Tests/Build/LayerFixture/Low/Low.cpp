#include "Low/Low.h"
#include "High/High.h"

int lowValue() { return 1; }
