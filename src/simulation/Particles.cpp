// Creating, changing and removing particles: the only places where slots enter or leave the
// free list, and where the particle maps, element counts and the per-element bookkeeping
// (stick figures, spawn points, fighters, ETRD counts, soap links) follow a particle's type.
#include "simulation/Simulation.h"

#include <cmath>
#include <cstdlib>

#include "common/Numeric.h"
#include "simulation/elements/FILT.h"
#include "simulation/elements/SOAP.h"
#include "simulation/elements/STKM.h"

namespace
{
// A map entry that names slot i (an empty entry names nobody, not slot 0).
inline bool Names(int entry, int i)
{
	return entry && ID(entry) == i;
}

inline bool IsLifeRule(int v)
{
	// Bounds v before create_part uses it as a rule number, so its golRules[v + 1] lookup starts
	// at row 1.
	return v >= 0 && v < GOLTypeCount;
}

int SandChannel(RandomGenerator &rng, int sandColour, int channel)
{
	// Separate statements fix the order of the two draws. Together they shift the channel by -35
	// to +33: with sandColour 0, a channel of 200 ends between 165 and 233.
	int spread = rng() % 40;
	int jitter = rng() % 30;
	int value = (int)(sandColour * 1.3 + channel + spread - 20 + jitter - 15);
	if (value < 0)
		return 0;
	if (value > 255)
		return 255;
	return value;
}
}

// Removes a fighter's claim on its record; records exist only for tmp 0..99.
static void ReleaseFighter(Simulation &sim, int tmp)
{
	// tmp comes from the particle and may hold anything, so it is checked before it indexes
	// fighters.
	if (tmp < 0 || tmp >= MaxFighters)
		return;
	sim.fighters[tmp].spawned = 0;
	if (sim.fighterCount > 0)
		sim.fighterCount--;
}

// Undoes what slot i's element registered with the world when the slot leaves that element.
static void ForgetElement(Simulation &sim, int i, bool resetSpawnPoint)
{
	// Reads the slot's type, life and tmp as the old element left them, so callers run it before
	// overwriting any of these.
	Particle &part = sim.parts[i];
	switch (part.type)
	{
	case PT_ETRD:
		// Only ETRD with life 0 are in this count; one with life left was never added and must not
		// be subtracted.
		if (!part.life)
			sim.etrdLife0Count--;
		break;
	case PT_STKM:
		sim.player.spawned = 0;
		break;
	case PT_STKM2:
		sim.player2.spawned = 0;
		break;
	case PT_SPAWN:
		if (resetSpawnPoint && sim.player.spawnPoint == i)
			sim.player.spawnPoint = -1;
		break;
	case PT_SPAWN2:
		if (resetSpawnPoint && sim.player2.spawnPoint == i)
			sim.player2.spawnPoint = -1;
		break;
	case PT_SOAP:
		Element_SOAP::detach(&sim, i);
		break;
	case PT_FIGH:
		ReleaseFighter(sim, part.tmp);
		break;
	default:
		break;
	}
}

// Returns the slot used, or -1 when no particle was made. p >= 0 takes over that slot, -1 asks the
// movement rules whether t may enter, -2 is drawing, where an occupant may receive the type
// instead, and -3 takes a free slot without looking at the pixel. Sparks and air puffs are settled
// before p chooses a slot.
int Simulation::create_part(int p, int x, int y, int t, int v)
{
	if (!InField(x, y))
		return -1;
	// Element 0 is empty space: a particle of it would be a live slot that reads as free.
	if (t <= 0 || t >= ElementSlots)
		return -1;
	if (p < -3 || p >= ParticleCapacity)
		return -1;
	if (t != AirPuff && !elements[t].Enabled)
		return -1;

	if (t == PT_SPRK)
	{
		// A spark never takes a slot of its own: it changes the particle already in the pixel, so
		// an empty pixel refuses it.
		int r = pmap[y][x];
		int o = TYP(r);
		int k = ID(r);
		if (r && o == PT_WIRE)
		{
			parts[k].ctype = 1;
			return k;
		}
		if (r && p == -2 && (o == PT_CRAY || (elements[o].Properties & TakesDrawnType)))
		{
			parts[k].ctype = PT_SPRK;
			return k;
		}
		// A nonzero life also refuses, so a conductor can't be sparked again until its life is
		// back at 0.
		if (!r || !(o == PT_INST || (elements[o].Properties & Conductor)) || parts[k].life != 0)
			return -1;
		if (p == -2 && o == PT_INST)
		{
			FloodINST(x, y, PT_SPRK, PT_INST);
			return k;
		}
		parts[k].type = PT_SPRK;
		parts[k].life = 4;
		// The conductor's own element is kept here, since type now reads PT_SPRK.
		parts[k].ctype = o;
		pmap[y][x] = PMAP(k, PT_SPRK);
		// Sparking alone can't heat these to 673 or beyond: at 662 the particle goes to 672, at
		// 663 it gains nothing.
		if (parts[k].temp + 10.0f < 673.0f && !legacyEnable)
		{
			switch (o)
			{
			case PT_METL: case PT_BMTL: case PT_BRMT: case PT_PSCN:
			case PT_NSCN: case PT_ETRD: case PT_NBLE: case PT_IRON:
				parts[k].temp += 10.0f;
				break;
			default:
				break;
			}
		}
		return k;
	}

	if ((t == PT_SPAWN2 && elementCount[PT_SPAWN2]) || (t == PT_SPAWN && elementCount[PT_SPAWN]))
		return -1;

	// The air puff: a little pressure on the cell and, inside the field, its right and lower
	// neighbours.
	if (t == AirPuff)
	{
		int cx = x / CellSize, cy = y / CellSize;
		pressure[cy][cx] += 0.03f;
		if (y <= LiveAreaMaxY)
			pressure[cy + 1][cx] += 0.03f;
		if (x <= LiveAreaMaxX)
		{
			pressure[cy][cx + 1] += 0.03f;
			if (y <= LiveAreaMaxY)
				pressure[cy + 1][cx + 1] += 0.03f;
		}
		// The puff leaves no particle behind, so the answer is -1 although the pressure has
		// changed.
		return -1;
	}

	int i;
	if (p >= 0)
	{
		// Taking over a live slot: undo what its old element registered, then re-initialise.
		i = p;
		// The slot must be live. A free one would still be in the free list, and resetting its
		// life below would destroy the link to the next free slot.
		Particle &old = parts[i];
		// The old entries are found from the slot's stored position, which need not be the (x, y)
		// the new particle gets.
		int ox = RoundPixel(old.x), oy = RoundPixel(old.y);
		if (InField(ox, oy))
		{
			if (Names(pmap[oy][ox], i))
				pmap[oy][ox] = 0;
			if (Names(photons[oy][ox], i))
				photons[oy][ox] = 0;
		}
		int o = old.type;
		// A slot taken over keeps its claim as a spawn point.
		ForgetElement(*this, i, false);
		// Counted at once, so the counts stay exact between recounts.
		if (o > 0 && o < ElementSlots && elementCount[o] > 0)
			elementCount[o]--;
		if (i > lastActiveIndex)
			lastActiveIndex = i;
	}
	else
	{
		if (p == -1)
		{
			int r = pmap[y][x];
			// Nothing is moved aside here, so an occupied pixel needs the answer 2; for an empty
			// one eval_move is asked only when the cell holds a wall.
			bool placed = r ? eval_move(t, x, y, nullptr) == 2
			                : !(wallMap[y / CellSize][x / CellSize] && !eval_move(t, x, y, nullptr));
			if (!placed)
			{
				int o = TYP(r);
				bool forced = (r && (o == PT_SPAWN || o == PT_SPAWN2)) ||
					t == PT_STKM || t == PT_STKM2 || t == PT_FIGH;
				if (!forced)
					return -1;
			}
		}
		else if (p == -2)
		{
			int r = pmap[y][x];
			if (r)
			{
				// Drawing onto a receiver hands it the drawn element instead.
				int o = TYP(r);
				Particle &occupant = parts[ID(r)];
				bool life = t == PT_LIFE && IsLifeRule(v);
				uint32_t drawn = elements[t].Properties;
				// Drawing an element over itself changes nothing, which also keeps a receiver from
				// being set to its own type.
				if (o == t)
					return -1;
				bool takes = (elements[o].Properties & TakesDrawnType) ||
					((o == PT_PCLN || o == PT_PBCN) && t != PT_PSCN && t != PT_NSCN) ||
					(o == PT_STOR && !(drawn & Solid));
				if (takes && !(drawn & NotDrawnType))
				{
					occupant.ctype = t;
					if (life && o != PT_STOR)
					{
						// CONV packs the rule above the element id, so rule 3 gives PT_LIFE | 3 <<
						// PmapBits; the other receivers keep it in tmp, and STOR gets none.
						if (o == PT_CONV)
							occupant.ctype |= v << PmapBits;
						else
							occupant.tmp = v;
					}
				}
				else if (o == PT_DTEC)
				{
					occupant.ctype = t;
					if (life)
						occupant.tmp = v;
				}
				else if (o == PT_DRAY || (o == PT_PSTN && t != PT_FRME))
				{
					occupant.ctype = t;
					if (life && o == PT_DRAY)
						occupant.ctype |= v << PmapBits;
				}
				else if (o == PT_CRAY)
				{
					occupant.ctype = t;
					if (life)
						occupant.ctype |= v << PmapBits;
					else if (t == PT_LIGH)
						occupant.ctype |= 0x3C00;  // lightning of size 30
					occupant.temp = elements[t].Temperature;
				}
				// An occupied pixel never gains a particle by drawing, whether or not the occupant
				// took the type.
				return -1;
			}
			if (IsWallBlocking(x, y, t))
				return -1;
			// photons has one entry per pixel, so a second energy particle is refused.
			if ((elements[t].Properties & Energy) && photons[y][x])
				return -1;
		}
		if (freeListHead == -1)
			return -1;
		i = freeListHead;
		// In a free slot life is the link to the next one, -1 at the end, so it must be read
		// before the reset below clears it.
		freeListHead = parts[i].life;
		if (i > lastActiveIndex)
			lastActiveIndex = i;
	}

	Particle &part = parts[i];
	part.x = (float)x;
	part.y = (float)y;
	part.type = t;
	part.vx = 0;
	part.vy = 0;
	part.life = 0;
	part.ctype = 0;
	part.temp = elements[t].Temperature;
	part.tmp = 0;
	part.tmp2 = 0;
	part.dcolour = 0;
	part.flags = 0;
	part.pavg[0] = 0;
	part.pavg[1] = (t == PT_GLAS || t == PT_QRTZ || t == PT_TUNG) ? pressure[y / CellSize][x / CellSize] : 0;

	// The defaults are already in place, so a case writes only what differs. A case that returns
	// early skips the map entry, the sand colour and the count at the end.
	switch (t)
	{
	case PT_FIRE:
		part.life = rng() % 50 + 120;
		break;
	case PT_LAVA:
		part.life = rng() % 120 + 240;
		break;
	case PT_ICEI:
		part.ctype = PT_WATR;
		break;
	case PT_NEUT:
	{
		// Gives a speed from 128/127 to 255/127, about 1 to 2 pixels per step.
		float speed = (rng() % 128 + 128) / 127.0f;
		float angle = (rng() % 360) * 3.14159f / 180.0f;
		part.life = rng() % 480 + 480;
		part.vx = speed * cosf(angle);
		part.vy = speed * sinf(angle);
		break;
	}
	case PT_ACID:
	case PT_CAUS:
		part.life = 75;
		break;
	case PT_PHOT:
	{
		// Eight headings 45 degrees apart; a draw of 2 gives 1.5708, straight down, as y grows
		// downwards.
		float angle = (rng() % 8) * 0.78540f;
		part.life = 680;
		part.ctype = 0x3FFFFFFF;
		part.vx = 3.0f * cosf(angle);
		part.vy = 3.0f * sinf(angle);
		// A photon made on a FILT pixel is already inside it, so the filter is applied at once.
		int r = pmap[y][x];
		if (r && TYP(r) == PT_FILT)
			part.ctype = Element_FILT::interactWavelengths(rng, &parts[ID(r)], part.ctype);
		break;
	}
	case PT_PLSM:
	case PT_HFLM:
		part.life = rng() % 150 + 50;
		break;
	case PT_ETRD:
		etrdLife0Count++;
		break;
	case PT_STKM:
	case PT_STKM2:
	{
		playerst &figure = t == PT_STKM ? player : player2;
		if (figure.spawned)
		{
			// Left out of the free list; the next map rebuild returns the slot.
			part.type = 0;
			return -1;
		}
		part.life = 100;
		Element_STKM::STKM_init_legs(this, &figure, i);
		figure.spawned = 1;
		figure.jetMode = 0;
		// When a spawn point of this kind already exists the call gives -1, and the figure keeps
		// the spawnPoint it had.
		int spawn = create_part(-3, x, y, t == PT_STKM ? PT_SPAWN : PT_SPAWN2);
		if (spawn >= 0)
			figure.spawnPoint = spawn;
		break;
	}
	case PT_COAL:
		part.life = 110;
		part.tmp = 50;
		break;
	case PT_FUSE:
		part.life = 50;
		part.tmp = 50;
		break;
	case PT_FSEP:
	case PT_EMBR:
		part.life = 50;
		break;
	case PT_BCOL:
		part.life = 110;
		break;
	case PT_MORT:
		part.vx = 2;
		break;
	case PT_LIFE:
		if (IsLifeRule(v))
		{
			part.ctype = v;
			// Rule v sits in row v + 1; a 2 in its last column gives tmp 1.
			part.tmp = golRules[v + 1][GOLRuleColumns - 1] - 1;
		}
		break;
	case PT_LIGH:
	{
		// v is the size of the bolt: negative means 30, and 55 is the ceiling. It also sets the
		// heat, 30 giving 4500 and 55 giving 8250.
		if (v < 0)
			v = 30;
		else if (v > 55)
			v = 55;
		part.life = v;
		part.temp = v * 150.0f;
		float gx = gravX[y / CellSize][x / CellSize];
		float gy = gravY[y / CellSize][x / CellSize];
		// Mode 0 adds a unit pull downwards, mode 2 one towards the middle of the field. The
		// middle pixel is left out because d would be 0 there and the division would give NaN.
		if (gravityMode == 0)
			gy += 1.0f;
		else if (gravityMode == 2 && (x != FieldWidth / 2 || y != FieldHeight / 2))
		{
			float dx = (float)(x - FieldWidth / 2), dy = (float)(y - FieldHeight / 2);
			float d = sqrtf(dx * dx + dy * dy);
			gx -= dx / d;
			gy -= dy / d;
		}
		float g2 = gx * gx + gy * gy;
		// 0.0016 is 0.04 squared, so the comparison needs no square root.
		if (g2 < 0.0016f)
		{
			// Too little gravity to aim by: give it a random nudge of the missing strength.
			float angle = (rng() % 6284) * 0.001f;
			float missing = 0.04f - sqrtf(g2);
			gx += missing * cosf(angle);
			gy += missing * sinf(angle);
		}
		// gy is negated because y grows downwards while the angle counts upwards. Plain downward
		// gravity gives -90, and with the spread tmp lands in 250 to 289, around 270. Adding 340
		// shifts by -20 and keeps the sum positive even for -180, so the remainder is never
		// negative.
		int heading = (int)(atan2((double)-gy, (double)gx) * 57.29577951308232);
		int spread = rng() % 40;
		part.tmp = (heading + spread + 340) % 360;
		part.tmp2 = 4;
		break;
	}
	case PT_TESC:
		part.tmp = v < 300 ? v : 300;
		break;
	case PT_DEUT:
	case PT_PUMP:
	case PT_GPMP:
		part.life = 10;
		break;
	case PT_WARP:
		part.life = rng() % 95 + 70;
		break;
	case PT_PIPE:
	case PT_PPIP:
		part.life = 60;
		break;
	case PT_FRZW:
		part.life = 100;
		break;
	case PT_BIZR:
	case PT_BIZRG:
	case PT_BIZRS:
		part.ctype = 0x47FFFF;
		break;
	case PT_VINE:
		part.tmp = 1;
		break;
	case PT_FILT:
		part.tmp = v;
		break;
	case PT_BRAY:
		part.life = 30;
		break;
	case PT_SING:
		part.life = rng() % 50 + 60;
		break;
	case PT_QRTZ:
	case PT_PQRT:
		part.tmp2 = rng() % 11;
		break;
	case PT_ELEC:
	{
		float angle = (rng() % 360) * 3.14159f / 180.0f;
		part.life = 680;
		part.vx = 2.0f * cosf(angle);
		part.vy = 2.0f * sinf(angle);
		break;
	}
	case PT_IGNT:
		part.life = 3;
		break;
	case PT_TRON:
	{
		int hue = rng() % 360;
		int direction = rng() % 4;
		// Packs three values: bit 0 is set, the direction takes bits 5 and 6, and the hue starts
		// at bit 7. Hue 10 with direction 3 gives 1280 + 96 + 1 = 1377.
		part.tmp = (hue << 7) | (direction * 32) | 1;
		part.tmp2 = 4;
		part.life = 5;
		break;
	}
	case PT_EXOT:
		part.life = 1000;
		part.tmp = 244;
		break;
	case PT_SOAP:
		part.tmp = -1;
		part.tmp2 = -1;
		break;
	case PT_MERC:
		part.tmp = 10;
		break;
	case PT_CLST:
		part.tmp = rng() % 7;
		break;
	case PT_FIGH:
	{
		int f = 0;
		// Finds the first record not in use. Its index goes into tmp, which is how ReleaseFighter
		// later finds the record to give back.
		while (f < MaxFighters && fighters[f].spawned == 1)
			f++;
		if (f == MaxFighters || fighters[f].spawned != 0)
		{
			part.type = 0;
			return -1;
		}
		playerst &figure = fighters[f];
		part.life = 100;
		part.tmp = f;
		Element_STKM::STKM_init_legs(this, &figure, i);
		figure.spawned = 1;
		figure.element = PT_DUST;
		figure.jetMode = 0;
		fighterCount++;
		// Fighters are entered in the map by the next rebuild.
		elementCount[PT_FIGH]++;
		return i;
	}
	case PT_DTEC:
	case PT_TSNS:
	case PT_LSNS:
		part.tmp2 = 2;
		break;
	case PT_PROT:
	{
		float angle = (rng() % 36) * 0.17453f;
		part.life = 680;
		part.vx = 2.0f * cosf(angle);
		part.vy = 2.0f * sinf(angle);
		break;
	}
	case PT_VIRS:
	case PT_VRSS:
	case PT_VRSG:
		part.pavg[1] = 250;
		break;
	case PT_GRVT:
	{
		float angle = (rng() % 360) * 3.14159f / 180.0f;
		part.life = rng() % 200 + 250;
		part.vx = 2.0f * cosf(angle);
		part.vy = 2.0f * sinf(angle);
		part.tmp = 7;
		break;
	}
	case PT_CRMC:
		part.tmp2 = rng() % 5;
		break;
	default:
		break;
	}

	// STKM and STKM2 are entered in neither map, so the spawn point just created beneath them
	// keeps the pixel's entry.
	if (elements[t].Properties & Energy)
		photons[y][x] = PMAP(i, t);
	else if (t != PT_STKM && t != PT_STKM2)
		pmap[y][x] = PMAP(i, t);

	if ((elements[t].Properties & Zovuzi) && sandEffect)
	{
		uint32_t colour = elements[t].Colour;
		int red = SandChannel(rng, sandColour, (colour >> 16) & 0xFF);
		int green = SandChannel(rng, sandColour, (colour >> 8) & 0xFF);
		int blue = SandChannel(rng, sandColour, colour & 0xFF);
		// At most 149 of 255, so the element's own colour still shows through; a draw of 0 means
		// no decoration at all.
		uint32_t alpha = (uint32_t)(rng() % 150);
		part.dcolour = (alpha << 24) | ((uint32_t)red << 16) | ((uint32_t)green << 8) | (uint32_t)blue;
	}

	// Refused creations have returned by now, so only particles really placed are counted.
	elementCount[t]++;
	return i;
}

void Simulation::kill_part(int i)
{
	if (i < 0 || i >= ParticleCapacity)
		return;
	Particle &part = parts[i];
	// The entry is looked up at the current position, so code that moves a particle before killing
	// it must clear the old pixel itself, as LeavePixel does.
	int x = RoundPixel(part.x), y = RoundPixel(part.y);
	if (InField(x, y))
	{
		if (Names(pmap[y][x], i))
			pmap[y][x] = 0;
		else if (Names(photons[y][x], i))
			photons[y][x] = 0;
	}

	int t = part.type;
	// Stops a second kill of the same slot, which would link it to itself and turn the free list
	// into a loop.
	if (!t)
		return;
	if (t > 0 && t < ElementSlots && elementCount[t] > 0)
		elementCount[t]--;

	// Must come before type and life are overwritten. Unlike a takeover in create_part, a kill
	// also gives up the spawn point.
	ForgetElement(*this, i, true);

	part.type = 0;
	// The slot goes to the head of the list, so the next creation that needs a free slot reuses it
	// first.
	part.life = freeListHead;
	freeListHead = i;
}

// Changes the element in place: position, velocity, temperature, life and tmp carry over, unlike a
// takeover in create_part. (x, y) must be the particle's own pixel, since only the entries there
// are updated.
void Simulation::part_change_type(int i, int x, int y, int t)
{
	if (t < 0 || t >= ElementSlots || i < 0 || i >= ParticleCapacity || !InField(x, y) || !parts[i].type)
		return;
	if (!t || !elements[t].Enabled)
	{
		kill_part(i);
		return;
	}
	// There may be only one of each of these, so a particle that would become a second is removed
	// rather than left as it was.
	if (((t == PT_SPAWN || t == PT_SPAWN2 || t == PT_STKM || t == PT_STKM2) && elementCount[t]) ||
		(t == PT_STKM && player.spawned) || (t == PT_STKM2 && player2.spawned))
	{
		kill_part(i);
		return;
	}

	Particle &part = parts[i];
	int o = part.type;
	ForgetElement(*this, i, true);
	if (o > 0 && o < ElementSlots && elementCount[o] > 0)
		elementCount[o]--;
	elementCount[t]++;

	switch (t)
	{
	case PT_SPAWN2:
		// A spawn point already on record keeps its claim.
		if (player2.spawnPoint < 0)
			player2.spawnPoint = i;
		break;
	case PT_SPAWN:
		if (player.spawnPoint < 0)
			player.spawnPoint = i;
		break;
	case PT_STKM:
		Element_STKM::STKM_init_legs(this, &player, i);
		break;
	case PT_STKM2:
		Element_STKM::STKM_init_legs(this, &player2, i);
		break;
	case PT_ETRD:
		// life carries over from the old element, so it has to be tested here, whereas create_part
		// has just set it to 0.
		if (!part.life)
			etrdLife0Count++;
		break;
	case PT_FIGH:
		// tmp is whatever the previous element left there, hence the range check before it picks a
		// record.
		if (part.tmp >= 0 && part.tmp < MaxFighters)
			Element_STKM::STKM_init_legs(this, &fighters[part.tmp], i);
		break;
	default:
		break;
	}

	part.type = t;
	// An energy particle lives in photons, anything else in pmap; move the entry across.
	if (elements[t].Properties & Energy)
	{
		photons[y][x] = PMAP(i, t);
		// Another particle may share the pixel through the other map, so that entry is cleared
		// only if it names this slot.
		if (Names(pmap[y][x], i))
			pmap[y][x] = 0;
	}
	else
	{
		pmap[y][x] = PMAP(i, t);
		if (Names(photons[y][x], i))
			photons[y][x] = 0;
	}
}

void Simulation::delete_part(int x, int y)
{
	if (!InField(x, y))
		return;
	// The energy particle goes first and only one is removed per call, so a pixel holding both
	// kinds needs two calls to empty.
	int r = photons[y][x];
	if (!r)
		r = pmap[y][x];
	if (!r)
		return;
	kill_part(ID(r));
}
