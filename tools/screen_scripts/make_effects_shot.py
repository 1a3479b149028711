# Writes tests/screens/battle_units_effects.play from battle_units_full.play's set-up and units.
import sys
root = sys.argv[1]
src = open(root + '/tests/screens/battle_units_full.play').read().split('\n')
head = src[3:7]  # room, frames, fog, cards
blocks = []; cur = None
for l in src:
    if l.startswith('# ') and '(class' in l:
        cur = [l]; blocks.append(cur)
    elif cur is not None and (l.startswith('create') or l.startswith('setlast')):
        cur.append(l)
    elif l == 'frames 1':
        break
chosen = [b for b in blocks if any(f'(class {k})' in b[0] for k in (1, 6, 8, 9))]
out = ['# Float icons and effects over units in battle: gains and losses, a kill, an extra round, damage',
       '# numbers, hit blasts, a burning wreck, a dying squad and a rocket coming in, a few frames on.'] + head
for b in chosen: out += b
pos = [[l for l in b if l.startswith('create')][0].split()[2:4] for b in chosen]
a1, a2, a3, a4, d1, d2, d3, d4 = pos
out += [f'create ob_Effekt_UB {a1[0]} {a1[1]}', 'setlast Effekt_UB_Plus 1',
        f'create ob_Effekt_UB {a1[0]} {a1[1]}', 'setlast Effekt_UB_Plus 1',
        f'create ob_Effekt_UB {a2[0]} {a2[1]}', 'setlast Effekt_UB_Min 2',
        f'create ob_Effekt_UB {a3[0]} {a3[1]}', 'setlast Effekt_UB_Plus 100',
        f'create ob_Effekt_VTD {a4[0]} {a4[1]}', 'create ob_Effekt_Taim_XD 70 390',
        f'create ob_Effekt_LvL {d1[0]} {d1[1]}', 'setlast Effekt_LvL -3',
        f'create ob_Effekt_LvL {d2[0]} {d2[1]}', 'setlast Effekt_LvL -12',
        f'create ob_Effekt_TP {d1[0]} {d1[1]}', f'create ob_Effekt_Puli {d2[0]} {d2[1]}',
        f'create ob_Effekt_D {d3[0]} {d3[1]}', 'create ob_Effekt_D_Inf 1015 530',
        'create ob_At_Roketi 805 250', 'setlast Igrok 1',
        'frames 6', 'expect count ob_Effekt_UB 4', 'expect count ob_Effekt_LvL 2',
        'set ob_Sistem lang 0', 'shot battle_units_effects_ru.png',
        'set ob_Sistem lang 1', 'shot battle_units_effects_en.png']
open(root + '/tests/screens/battle_units_effects.play', 'w').write('\n'.join(out) + '\n')
