// Which elements keep an element id in ctype, tmp or tmp2. Placing a save remaps those ids to
// the world's, and the VSF1 writer stores such a field in full; both read these tables.
#pragma once

#include "simulation/ElementIds.h"

inline bool CtypeHoldsElement(int type)
{
	switch (type)
	{
	case PT_LAVA:
	case PT_CLNE:
	case PT_SPRK:
	case PT_STKM:
	case PT_PCLN:
	case PT_STOR:
	case PT_CONV:
	case PT_BCLN:
	case PT_PIPE:
	case PT_STKM2:
	case PT_PBCN:
	case PT_FIGH:
	case PT_PPIP:
	case PT_DTEC:
	case PT_CRAY:
	case PT_PSTN:
	case PT_DRAY:
		return true;
	default:
		return false;
	}
}

inline bool TmpHoldsElement(int type)
{
	return type == PT_STOR;
}

inline bool Tmp2HoldsElement(int type)
{
	return type == PT_VIRS || type == PT_VRSS || type == PT_VRSG;
}
