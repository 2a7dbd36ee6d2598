// The named interface colours shared by the dialogs and screens: title colours of the
// warning, error and information dialogs, the confirm buttons' text colour and the dark
// background of pressed copy buttons.
#pragma once
#include "ui/Colour.h"

namespace style
{

struct Colour
{
	static constexpr ui::Colour InformationTitle{140, 140, 255, 255};
	static constexpr ui::Colour WarningTitle{255, 216, 32, 255};
	static constexpr ui::Colour ErrorTitle{255, 64, 32, 255};
	static constexpr ui::Colour ConfirmButton{255, 255, 50, 255};
	static constexpr ui::Colour InactiveBackground{0, 0, 0, 255};
};

}
