// The simulation's sign source has not landed yet; this weak constructor stands in for it and
// gives way to the real one as soon as that is linked. Delete this file once it has.
#include "simulation/Sign.h"

__attribute__((weak)) sign::sign(std::string text_, int x_, int y_, Justification ju_) :
	x(x_), y(y_), ju(ju_), text(text_)
{
}
