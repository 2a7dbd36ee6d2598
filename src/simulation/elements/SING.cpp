// SING, element 131: its property record and update rule.
#include "simulation/elements/SING.h"

#include "simulation/ElementCommon.h"

Element_SING::Element_SING()
{
	Identifier = "DEFAULT_PT_SING";
	Name = "SING";
	Colour = 0x242424;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.36f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Collision = 0.1f;
	Gravity = 0.12f;
	Diffusion = 0.0f;
	HotAir = -0.001f;
	Falldown = 1;

	Meltable = 0;
	Hardness = 0;

	Weight = 86;
	Temperature = DefaultTemperatures[PT_SING];
	HeatConduct = 70;
	Description = "Singularity. Creates huge amounts of negative pressure and destroys everything.";

	Properties = Zovuzi | LifeCountdown;

	Update = &Element_SING::update;
}

int Element_SING::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	const int cx = x / CellSize, cy = y / CellSize;
	// Suction towards -life. A particle never stands within the four-pixel border, so every one
	// of these cells exists.
	// Limited to the air's own +-256: life from a save or the property tool must not pull the
	// pressure further than the next air step lets it stay (play never gives more than 255).
	const float target = restrict_flt(-(float)parts[i].life, -256.0f, 256.0f);
	auto pull = [sim, target](int row, int col) {
		float &p = sim->pressure[row][col];
		p += 0.1f * (target - p);
	};
	if (sim->pressure[cy][cx] < target)
		pull(cy, cx);
	if (sim->pressure[cy + 1][cx] < target)
		pull(cy + 1, cx);
	if (sim->pressure[cy - 1][cx] < target)
		pull(cy - 1, cx);
	pull(cy, cx + 1);
	pull(cy + 1, cx + 1);
	pull(cy, cx - 1);
	pull(cy - 1, cx - 1);

	if (parts[i].life >= 1)
	{
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				if (!r || TYP(r) == PT_DMND)
					continue;
				int roll = sim->rng() % 3;
				if (roll != 0)
					continue;
				const int rt = TYP(r);
				const int n = ID(r);
				if (rt == PT_SING && parts[n].life >= 11)
				{
					// Two singularities merge their lifetimes while the sum stays a byte.
					if ((long long)parts[i].life + parts[n].life > 255)
						continue;
					parts[i].life += parts[n].life;
				}
				else
				{
					if (parts[i].life > 255 - 3)
					{
						// Full: now and then it spawns a new singularity instead of eating.
						if (rt != PT_SING)
						{
							int spawn = sim->rng() % 100;
							if (spawn == 0)
							{
								int s = sim->create_part(n, x + rx, y + ry, PT_SING);
								if (s >= 0)
								{
									int life = sim->rng() % 50;
									parts[s].life = life + 60;
								}
							}
						}
						continue;
					}
					parts[i].life += 3;
					parts[i].tmp = SaturatingAdd(parts[i].tmp, 1);
				}
				parts[i].temp = restrict_flt(parts[n].temp + parts[i].temp, MinTemperature, MaxTemperature);
				sim->kill_part(n);
			}
		return 0;
	}

	// Burst: the mass it ate (tmp) comes back as pressure and radiation. The air step cuts any
	// pressure back to +-256, so a tmp from a save or the property tool is limited to a burst
	// far above anything eating can reach, which keeps the air step's arithmetic in range.
	constexpr int BurstLimit = 1000000;
	for (int dy = -1; dy <= 1; dy++)
		for (int dx = -1; dx <= 1; dx++)
		{
			int row = cy + dy, col = cx + dx;
			if (row >= 0 && row < CellRows && col >= 0 && col < CellColumns)
				sim->pressure[row][col] += (float)std::max(-BurstLimit, std::min(parts[i].tmp, BurstLimit));
		}
	const long long mass = std::llabs((long long)parts[i].tmp);
	int count;
	if (mass > 255)
		count = 3019;
	else
	{
		const double r = (double)(mass >> 3);
		count = (int)(r * r * M_PI);
	}
	for (int c = 0; c < count; c++)
	{
		int kind = sim->rng() % 3;
		int type = kind == 0 ? PT_PHOT : kind == 1 ? PT_NEUT : PT_ELEC;
		int np = sim->create_part(-3, x, y, type);
		if (np < 0)
		{
			if (sim->freeListHead == -1)
				break;
			continue;
		}
		int life = sim->rng() % 300;
		parts[np].life = life;
		parts[np].temp = 4999.0f;
		int direction = sim->rng();
		double angle = (float)(direction * 2.0) * M_PI / 2147483647.0;
		int strength = sim->rng();
		float speed = (float)(strength * 5.0 / 2147483648.0);
		parts[np].vx = (float)(speed * cos(angle));
		parts[np].vy = (float)(speed * sin(angle));
	}
	sim->kill_part(i);
	return 1;
}
