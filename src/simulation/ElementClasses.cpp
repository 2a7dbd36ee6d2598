/*
 * Builds the table of element property records by constructing one object of each element class
 * and copying it into a vector. A record does not store its own id; its position alone says which
 * element it describes, so the sequence of appends is the id assignment. Code such as
 * Element::defaultGraphics later indexes a simulation's copy of the records by particle type, and
 * a misplaced record would give one element the properties of another. Adding an element therefore
 * takes its header here and an append at the place its id demands.
 */
#include <vector>

#include "simulation/Element.h"
#include "simulation/ElementIds.h"
#include "simulation/elements/NONE.h"
#include "simulation/elements/DUST.h"
#include "simulation/elements/WATR.h"
#include "simulation/elements/OIL.h"
#include "simulation/elements/FIRE.h"
#include "simulation/elements/STNE.h"
#include "simulation/elements/LAVA.h"
#include "simulation/elements/GUNP.h"
#include "simulation/elements/NITR.h"
#include "simulation/elements/CLNE.h"
#include "simulation/elements/GAS.h"
#include "simulation/elements/PLEX.h"
#include "simulation/elements/GOO.h"
#include "simulation/elements/ICEI.h"
#include "simulation/elements/METL.h"
#include "simulation/elements/SPRK.h"
#include "simulation/elements/SNOW.h"
#include "simulation/elements/WOOD.h"
#include "simulation/elements/NEUT.h"
#include "simulation/elements/PLUT.h"
#include "simulation/elements/PLNT.h"
#include "simulation/elements/ACID.h"
#include "simulation/elements/VOID.h"
#include "simulation/elements/WTRV.h"
#include "simulation/elements/CNCT.h"
#include "simulation/elements/DSTW.h"
#include "simulation/elements/SALT.h"
#include "simulation/elements/SLTW.h"
#include "simulation/elements/DMND.h"
#include "simulation/elements/BMTL.h"
#include "simulation/elements/BRMT.h"
#include "simulation/elements/PHOT.h"
#include "simulation/elements/URAN.h"
#include "simulation/elements/WAX.h"
#include "simulation/elements/MWAX.h"
#include "simulation/elements/PSCN.h"
#include "simulation/elements/NSCN.h"
#include "simulation/elements/LNTG.h"
#include "simulation/elements/INSL.h"
#include "simulation/elements/BHOL.h"
#include "simulation/elements/WHOL.h"
#include "simulation/elements/RBDM.h"
#include "simulation/elements/LRBD.h"
#include "simulation/elements/NTCT.h"
#include "simulation/elements/SAND.h"
#include "simulation/elements/GLAS.h"
#include "simulation/elements/PTCT.h"
#include "simulation/elements/BGLA.h"
#include "simulation/elements/THDR.h"
#include "simulation/elements/PLSM.h"
#include "simulation/elements/ETRD.h"
#include "simulation/elements/NICE.h"
#include "simulation/elements/NBLE.h"
#include "simulation/elements/BTRY.h"
#include "simulation/elements/LCRY.h"
#include "simulation/elements/STKM.h"
#include "simulation/elements/SWCH.h"
#include "simulation/elements/SMKE.h"
#include "simulation/elements/DESL.h"
#include "simulation/elements/COAL.h"
#include "simulation/elements/LO2.h"
#include "simulation/elements/O2.h"
#include "simulation/elements/INWR.h"
#include "simulation/elements/YEST.h"
#include "simulation/elements/DYST.h"
#include "simulation/elements/THRM.h"
#include "simulation/elements/GLOW.h"
#include "simulation/elements/BRCK.h"
#include "simulation/elements/CFLM.h"
#include "simulation/elements/FIRW.h"
#include "simulation/elements/FUSE.h"
#include "simulation/elements/FSEP.h"
#include "simulation/elements/AMTR.h"
#include "simulation/elements/BCOL.h"
#include "simulation/elements/PCLN.h"
#include "simulation/elements/HSWC.h"
#include "simulation/elements/IRON.h"
#include "simulation/elements/MORT.h"
#include "simulation/elements/LIFE.h"
#include "simulation/elements/DLAY.h"
#include "simulation/elements/CO2.h"
#include "simulation/elements/DRIC.h"
#include "simulation/elements/CBNW.h"
#include "simulation/elements/STOR.h"
#include "simulation/elements/PVOD.h"
#include "simulation/elements/CONV.h"
#include "simulation/elements/CAUS.h"
#include "simulation/elements/LIGH.h"
#include "simulation/elements/TESC.h"
#include "simulation/elements/DEST.h"
#include "simulation/elements/SPNG.h"
#include "simulation/elements/RIME.h"
#include "simulation/elements/FOG.h"
#include "simulation/elements/BCLN.h"
#include "simulation/elements/LOVE.h"
#include "simulation/elements/DEUT.h"
#include "simulation/elements/WARP.h"
#include "simulation/elements/PUMP.h"
#include "simulation/elements/FWRK.h"
#include "simulation/elements/PIPE.h"
#include "simulation/elements/FRZZ.h"
#include "simulation/elements/FRZW.h"
#include "simulation/elements/GRAV.h"
#include "simulation/elements/BIZR.h"
#include "simulation/elements/BIZRG.h"
#include "simulation/elements/BIZRS.h"
#include "simulation/elements/INST.h"
#include "simulation/elements/ISOZ.h"
#include "simulation/elements/ISZS.h"
#include "simulation/elements/PRTI.h"
#include "simulation/elements/PRTO.h"
#include "simulation/elements/PSTE.h"
#include "simulation/elements/PSTS.h"
#include "simulation/elements/ANAR.h"
#include "simulation/elements/VINE.h"
#include "simulation/elements/INVIS.h"
#include "simulation/elements/116.h"
#include "simulation/elements/SPAWN2.h"
#include "simulation/elements/SPAWN.h"
#include "simulation/elements/SHLD1.h"
#include "simulation/elements/SHLD2.h"
#include "simulation/elements/SHLD3.h"
#include "simulation/elements/SHLD4.h"
#include "simulation/elements/LOLZ.h"
#include "simulation/elements/WIFI.h"
#include "simulation/elements/FILT.h"
#include "simulation/elements/ARAY.h"
#include "simulation/elements/BRAY.h"
#include "simulation/elements/STKM2.h"
#include "simulation/elements/BOMB.h"
#include "simulation/elements/C5.h"
#include "simulation/elements/SING.h"
#include "simulation/elements/QRTZ.h"
#include "simulation/elements/PQRT.h"
#include "simulation/elements/EMP.h"
#include "simulation/elements/BREC.h"
#include "simulation/elements/ELEC.h"
#include "simulation/elements/ACEL.h"
#include "simulation/elements/DCEL.h"
#include "simulation/elements/BANG.h"
#include "simulation/elements/IGNT.h"
#include "simulation/elements/BOYL.h"
#include "simulation/elements/GEL.h"
#include "simulation/elements/TRON.h"
#include "simulation/elements/TTAN.h"
#include "simulation/elements/EXOT.h"
#include "simulation/elements/146.h"
#include "simulation/elements/EMBR.h"
#include "simulation/elements/H2.h"
#include "simulation/elements/SOAP.h"
#include "simulation/elements/NBHL.h"
#include "simulation/elements/NWHL.h"
#include "simulation/elements/MERC.h"
#include "simulation/elements/PBCN.h"
#include "simulation/elements/GPMP.h"
#include "simulation/elements/CLST.h"
#include "simulation/elements/WIRE.h"
#include "simulation/elements/GBMB.h"
#include "simulation/elements/FIGH.h"
#include "simulation/elements/FRAY.h"
#include "simulation/elements/RPEL.h"
#include "simulation/elements/PPIP.h"
#include "simulation/elements/DTEC.h"
#include "simulation/elements/DMG.h"
#include "simulation/elements/TSNS.h"
#include "simulation/elements/VIBR.h"
#include "simulation/elements/BVBR.h"
#include "simulation/elements/CRAY.h"
#include "simulation/elements/PSTN.h"
#include "simulation/elements/FRME.h"
#include "simulation/elements/GOLD.h"
#include "simulation/elements/TUNG.h"
#include "simulation/elements/PSNS.h"
#include "simulation/elements/PROT.h"
#include "simulation/elements/VIRS.h"
#include "simulation/elements/VRSS.h"
#include "simulation/elements/VRSG.h"
#include "simulation/elements/GRVT.h"
#include "simulation/elements/DRAY.h"
#include "simulation/elements/CRMC.h"
#include "simulation/elements/HEAC.h"
#include "simulation/elements/SAWD.h"
#include "simulation/elements/POLO.h"
#include "simulation/elements/RFRG.h"
#include "simulation/elements/RFGL.h"
#include "simulation/elements/LSNS.h"

// Each append builds a temporary element object and copies just its Element part into the vector.
// Extra members or virtual overrides of an element class do not survive that copy, so its
// behaviour has to travel in the fields, such as the Update and Graphics function pointers. The
// copy is shallow: the text behind Identifier, Name and Description must outlive the temporary, as
// string literals do. Nothing is cached, so a second call builds a second, independent table.
std::vector<Element> GetElements()
{
	// In id order: record i is element i.
	std::vector<Element> elements;
	// Reserves room but leaves the size at 0, so the first append lands at index 0. A resize here
	// would put PT_NUM default records in front and move NONE to index PT_NUM. While the reserved
	// room lasts, appends do not reallocate and copy the records already stored.
	elements.reserve(PT_NUM);
	// Index 0 has to be NONE, because type 0 in the particle map means that nothing is there:
	// FloodINST, when it takes its type from the start pixel, returns 0 on reading it. No real
	// element can take this place.
	elements.push_back(Element_NONE());
	elements.push_back(Element_DUST());
	elements.push_back(Element_WATR());
	elements.push_back(Element_OIL());
	elements.push_back(Element_FIRE());
	elements.push_back(Element_STNE());
	elements.push_back(Element_LAVA());
	elements.push_back(Element_GUNP());
	elements.push_back(Element_NITR());
	elements.push_back(Element_CLNE());
	elements.push_back(Element_GAS());
	elements.push_back(Element_PLEX());
	elements.push_back(Element_GOO());
	elements.push_back(Element_ICEI());
	elements.push_back(Element_METL());
	// Fifteen records come before this one, so SPRK is record 15. Sparking a conductor changes its
	// type to PT_SPRK and keeps the old type in ctype, as pn_junction_sprk does; while the spark
	// lasts, a lookup by type finds this record, and the conductor's own is reached through ctype.
	// An append inserted above would move SPRK to 16 and shift each later record by one, while the
	// ids used by the rest of the program stay as they were.
	elements.push_back(Element_SPRK());
	elements.push_back(Element_SNOW());
	elements.push_back(Element_WOOD());
	elements.push_back(Element_NEUT());
	elements.push_back(Element_PLUT());
	elements.push_back(Element_PLNT());
	elements.push_back(Element_ACID());
	elements.push_back(Element_VOID());
	elements.push_back(Element_WTRV());
	elements.push_back(Element_CNCT());
	elements.push_back(Element_DSTW());
	elements.push_back(Element_SALT());
	elements.push_back(Element_SLTW());
	elements.push_back(Element_DMND());
	elements.push_back(Element_BMTL());
	elements.push_back(Element_BRMT());
	elements.push_back(Element_PHOT());
	elements.push_back(Element_URAN());
	elements.push_back(Element_WAX());
	elements.push_back(Element_MWAX());
	// Records 35 and 36, PSCN and NSCN, are the pair that photoelectric_effect tests for. It
	// compares type ids and does not consult the records, so swapping these two lines would leave
	// that rule working on the same pixels but give each element the other's weight, heat and
	// colour.
	elements.push_back(Element_PSCN());
	elements.push_back(Element_NSCN());
	elements.push_back(Element_LNTG());
	elements.push_back(Element_INSL());
	elements.push_back(Element_BHOL());
	elements.push_back(Element_WHOL());
	elements.push_back(Element_RBDM());
	elements.push_back(Element_LRBD());
	elements.push_back(Element_NTCT());
	elements.push_back(Element_SAND());
	elements.push_back(Element_GLAS());
	elements.push_back(Element_PTCT());
	elements.push_back(Element_BGLA());
	elements.push_back(Element_THDR());
	elements.push_back(Element_PLSM());
	elements.push_back(Element_ETRD());
	elements.push_back(Element_NICE());
	elements.push_back(Element_NBLE());
	elements.push_back(Element_BTRY());
	elements.push_back(Element_LCRY());
	// STKM is record 55 while STKM2 comes much later, at 128. Likeness of names does not bring
	// records together here; moving one next to the other would renumber everything between them.
	elements.push_back(Element_STKM());
	elements.push_back(Element_SWCH());
	elements.push_back(Element_SMKE());
	elements.push_back(Element_DESL());
	elements.push_back(Element_COAL());
	elements.push_back(Element_LO2());
	elements.push_back(Element_O2());
	elements.push_back(Element_INWR());
	elements.push_back(Element_YEST());
	elements.push_back(Element_DYST());
	elements.push_back(Element_THRM());
	elements.push_back(Element_GLOW());
	elements.push_back(Element_BRCK());
	elements.push_back(Element_CFLM());
	elements.push_back(Element_FIRW());
	elements.push_back(Element_FUSE());
	elements.push_back(Element_FSEP());
	elements.push_back(Element_AMTR());
	elements.push_back(Element_BCOL());
	elements.push_back(Element_PCLN());
	elements.push_back(Element_HSWC());
	elements.push_back(Element_IRON());
	elements.push_back(Element_MORT());
	elements.push_back(Element_LIFE());
	elements.push_back(Element_DLAY());
	elements.push_back(Element_CO2());
	elements.push_back(Element_DRIC());
	elements.push_back(Element_CBNW());
	elements.push_back(Element_STOR());
	elements.push_back(Element_PVOD());
	elements.push_back(Element_CONV());
	elements.push_back(Element_CAUS());
	elements.push_back(Element_LIGH());
	elements.push_back(Element_TESC());
	elements.push_back(Element_DEST());
	elements.push_back(Element_SPNG());
	elements.push_back(Element_RIME());
	elements.push_back(Element_FOG());
	elements.push_back(Element_BCLN());
	elements.push_back(Element_LOVE());
	elements.push_back(Element_DEUT());
	elements.push_back(Element_WARP());
	elements.push_back(Element_PUMP());
	elements.push_back(Element_FWRK());
	elements.push_back(Element_PIPE());
	elements.push_back(Element_FRZZ());
	elements.push_back(Element_FRZW());
	elements.push_back(Element_GRAV());
	elements.push_back(Element_BIZR());
	elements.push_back(Element_BIZRG());
	elements.push_back(Element_BIZRS());
	elements.push_back(Element_INST());
	elements.push_back(Element_ISOZ());
	elements.push_back(Element_ISZS());
	elements.push_back(Element_PRTI());
	elements.push_back(Element_PRTO());
	elements.push_back(Element_PSTE());
	elements.push_back(Element_PSTS());
	elements.push_back(Element_ANAR());
	elements.push_back(Element_VINE());
	elements.push_back(Element_INVIS());
	// This class is named after its own id, which gives a check on the order: the 116 records
	// before it take indexes 0 to 115. If a count from the top ends elsewhere, an append above has
	// been added, dropped or doubled.
	elements.push_back(Element_116());
	// SPAWN2 is 117 and SPAWN is 118, so the numbered name comes first. Sorting the lines by name
	// would swap the two records.
	elements.push_back(Element_SPAWN2());
	elements.push_back(Element_SPAWN());
	elements.push_back(Element_SHLD1());
	elements.push_back(Element_SHLD2());
	elements.push_back(Element_SHLD3());
	elements.push_back(Element_SHLD4());
	elements.push_back(Element_LOLZ());
	elements.push_back(Element_WIFI());
	elements.push_back(Element_FILT());
	elements.push_back(Element_ARAY());
	elements.push_back(Element_BRAY());
	elements.push_back(Element_STKM2());
	elements.push_back(Element_BOMB());
	elements.push_back(Element_C5());
	elements.push_back(Element_SING());
	elements.push_back(Element_QRTZ());
	elements.push_back(Element_PQRT());
	elements.push_back(Element_EMP());
	elements.push_back(Element_BREC());
	elements.push_back(Element_ELEC());
	elements.push_back(Element_ACEL());
	elements.push_back(Element_DCEL());
	elements.push_back(Element_BANG());
	elements.push_back(Element_IGNT());
	elements.push_back(Element_BOYL());
	elements.push_back(Element_GEL());
	elements.push_back(Element_TRON());
	elements.push_back(Element_TTAN());
	elements.push_back(Element_EXOT());
	// A second check of the same kind, at index 146. If 116 falls in place and this one does not,
	// the slip lies among the 29 records between them, 117 to 145.
	elements.push_back(Element_146());
	elements.push_back(Element_EMBR());
	elements.push_back(Element_H2());
	elements.push_back(Element_SOAP());
	elements.push_back(Element_NBHL());
	elements.push_back(Element_NWHL());
	elements.push_back(Element_MERC());
	elements.push_back(Element_PBCN());
	elements.push_back(Element_GPMP());
	elements.push_back(Element_CLST());
	elements.push_back(Element_WIRE());
	elements.push_back(Element_GBMB());
	elements.push_back(Element_FIGH());
	elements.push_back(Element_FRAY());
	elements.push_back(Element_RPEL());
	elements.push_back(Element_PPIP());
	elements.push_back(Element_DTEC());
	elements.push_back(Element_DMG());
	elements.push_back(Element_TSNS());
	elements.push_back(Element_VIBR());
	elements.push_back(Element_BVBR());
	elements.push_back(Element_CRAY());
	elements.push_back(Element_PSTN());
	elements.push_back(Element_FRME());
	elements.push_back(Element_GOLD());
	elements.push_back(Element_TUNG());
	elements.push_back(Element_PSNS());
	elements.push_back(Element_PROT());
	// VIRS is record 174. Records appended earlier may already name this one or a later one as a
	// transition target: those fields hold bare ids, and nothing is looked up while the table is
	// being built, so a target need not come before the record that names it.
	elements.push_back(Element_VIRS());
	elements.push_back(Element_VRSS());
	elements.push_back(Element_VRSG());
	elements.push_back(Element_GRVT());
	elements.push_back(Element_DRAY());
	elements.push_back(Element_CRMC());
	elements.push_back(Element_HEAC());
	elements.push_back(Element_SAWD());
	elements.push_back(Element_POLO());
	elements.push_back(Element_RFRG());
	elements.push_back(Element_RFGL());
	// The last record, at index 185. A new element goes after it and takes id 186, which keeps the
	// existing ids unchanged; the ranges 0..185 and 186..511 given in Element.h then move with it.
	// Ids up to 511 stay clear of TransitionSpecial, which is 512.
	elements.push_back(Element_LSNS());
	// The vector holds 186 records and belongs to the caller. Its valid indexes end at 185, so
	// code that looks up higher ids needs a table padded with default records, like the 512
	// entries that a Simulation keeps.
	return elements;
}
