// The interface icons: each is one to three pictogram glyphs of the built-in
// font drawn on top of each other in fixed colours (Graphics::draw_icon).
// Buttons, check boxes and text boxes show them left of their text.
#pragma once

enum Icon : int
{
	NoIcon = 0, // widgets draw nothing for it
	IconOpen = 1,
	IconReload,
	IconSave,
	IconVoteUp,
	IconVoteDown,
	IconTag,
	IconNew,
	IconLogin,
	IconRenderSettings,
	IconSimulationSettings,
	IconPause,
	IconVoteSort,
	IconDateSort,
	IconMyOwn,
	IconFavourite,
	IconSearch,
	IconDelete,
	IconAdd,
	IconReport,
	IconUsername,
	IconPassword,
	IconClose,
	IconEffect,
	IconFire,
	IconGlow,
	IconBlur,
	IconBlob,
	IconBasic,
	IconAltAir,
	IconPressure,
	IconVelocity,
	IconWarp,
	IconPersistent,
	IconHeat,
	IconLife,
	IconGradient, // 36, the last
};
