// WIFI, element 124: its property record, update rule and graphics rule.
#include "simulation/elements/WIFI.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Links distant conductors through the shared table sim->wireless, indexed by a channel taken from
// temperature. Each update reads slot 0 of its channel to spark idle neighbours and writes slot 1
// when a neighbour is sparking. Keeping the two slots apart means a signal sent here is not
// received in the same pass.
Element_WIFI::Element_WIFI()
{
	Identifier = "DEFAULT_PT_WIFI";
	Name = "WIFI";
	Colour = 0x40A060;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Hardness = 2;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_WIFI];
	// Zero conduction keeps neighbours from shifting the temperature, and with it the channel.
	HeatConduct = 0;
	Description = "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
	Properties = Solid;
	HighPressure = 15.0f;
	HighPressureTransition = PT_BRMT;

	Update = &Element_WIFI::update;
	Graphics = &Element_WIFI::graphics;
}

int Element_WIFI::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	// The channel follows the temperature in steps of 100 K.
	int channel = SaturatingInt((parts[i].temp - 73.15f) / 100 + 1);
	// At 295.15 K the sum is 2.22 + 1, so channel 3; both clamps keep the table index in range.
	if (channel < 0)
		channel = 0;
	if (channel >= WirelessChannels)
		channel = WirelessChannels - 1;
	parts[i].tmp = channel;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int n = ID(r), t = TYP(r);
			if (sim->wireless[channel][0] && (t == PT_PSCN || t == PT_NSCN || t == PT_INWR) && parts[n].life == 0)
			{
				parts[n].ctype = t;
				sim->part_change_type(n, x + rx, y + ry, PT_SPRK);
				parts[n].life = 4;
			}
			// Only a fresh spark transmits, and one carried by NSCN does not.
			if (t == PT_SPRK && parts[n].ctype != PT_NSCN && parts[n].life >= 3)
			{
				sim->wireless[channel][1] = 1;
				sim->wirelessCountdown = 2;
			}
		}
	return 0;
}

// Each sine term spans 1 to 255, and the hue repeats after about 100 channel steps.
int Element_WIFI::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola; (void)firea; (void)firer; (void)fireg; (void)fireb;
	// The channel's hue, unclamped, so very hot or cold transmitters still get a colour.
	float q = (float)SaturatingInt((cpart->temp - 73.15f) / 100 + 1) * 0.0628f;
	*colr = (int)(std::sin(q) * 127 + 128);
	*colg = (int)(std::sin(q + 2) * 127 + 128);
	*colb = (int)(std::sin(q + 4) * 127 + 128);
	*pixel_mode |= PixelMode::PortalLinks;
	return 0;
}
