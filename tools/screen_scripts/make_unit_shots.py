# Writes tests/screens/battle_units_<state>.play: both sides' eleven classes on the battle field.
import csv, sys
root = sys.argv[1]
rows = list(csv.DictReader(open(root + '/catalogue/data/unit_models.tsv'), delimiter='\t'))
def pick(nation, k):
    c = [r for r in rows if r['Stor_un_miss'] == nation and r['Klass'] == str(k)]
    if not c:
        c = [r for r in rows if r['Stor_un_miss'] == ('4' if nation == '1' else '5') and r['Klass'] == str(k)]
    return c[len(c) // 2]
# No two enemies stand side by side, so no reaction fire starts while the shots are taken.
left = [(280, 110), (490, 110), (175, 250), (385, 250), (595, 250), (280, 390), (490, 390),
        (175, 530), (385, 530), (595, 530), (280, 670)]
states = {
    'full': 'every stat up; the attackers\' medium tank is selected (green)',
    'hurt': 'a third of their hit points left',
    'no_moves': 'moves spent: the moves badge grey, no number',
    'no_shots': 'shots spent: shots and attack badges grey, the attack number black',
    'reloading': 'artillery reload: the attackers standing (2 turns), the defenders mobile (3 turns)',
    'defence': 'in defence mode: the shield on each unit',
    'dug_in': 'dug in: the no-move badge and the position badge of the classes that dig in',
}
for state, what in states.items():
    out = ['# Both sides\' eleven classes on the battle field, ' + what + '.',
           '# Attackers (left, facing right) are Soviet models, defenders (right, facing left) German;',
           '# the special infantry (class 3) is French and American.',
           'room Zona_Boia', 'frames 12', 'set ob_ZB_Tuman_Voini Aktiv 0',
           'set ob_Osn_Ikon_Vigruzki visible 0']
    for side, nation, t in ((1, '1', 'ob_Unit_At'), (2, '2', 'ob_Unit_Ob')):
        for k in range(1, 12):
            r = pick(nation, k)
            x, y = left[k - 1]
            if side == 2: x = 1610 - x
            hp = int(r['HP'])
            f = {'Klass': k, 'Arta': r['Arta'], 'ris_Ob_Issledovania': r['ris_Ob_Issledovania'],
                 'Atak': r['Atak'], 'max_Atak': r['Atak'], 'BB': r['BB'], 'max_BB': r['BB'],
                 'Vistr': r['Vistr'], 'max_Vistr': r['Vistr'], 'HP': hp, 'max_HP': hp,
                 'Bron': r['Bron'], 'max_Bron': r['Bron'], 'Skor': r['Skor'], 'max_Skor': r['Skor'],
                 'Skil_1': r['Skil_1'], 'Skil_2': r['Skil_2'], 'Aktiv_Vid_Tumsn_Voini': 1,
                 'Cvet_Rassi_1': 3952860 if side == 1 else 11837590}
            if state == 'full' and side == 1 and k == 8: f['Aktiv_At'] = 1
            if state == 'hurt': f['HP'] = max(1, hp // 3)
            if state == 'no_moves': f['Skor'] = 0
            if state == 'no_shots': f['Vistr'] = 0
            if state == 'reloading':
                f['Vistr'] = 0
                if side == 1: f['Skorost_Perezar_Arta_St'] = 2; f['Skor'] = 0
                else: f['Skorost_Perezar_Arta_Go'] = 3
            if state == 'defence': f['Oborona_Aktiv'] = 1
            if state == 'dug_in': f['Dzot'] = 1; f['Skor'] = 0
            out.append(f'# {r["Name_Un_En"].replace("#", " ")} (class {k})')
            out.append(f'create {t} {x} {y}')
            out += [f'setlast {n} {v}' for n, v in f.items()]
    out += ['frames 1', f'expect count ob_Unit_At 11', f'expect count ob_Unit_Ob 11',
            'set ob_Sistem lang 0', f'shot battle_units_{state}_ru.png']
    if state == 'full':
        out += ['set ob_Sistem lang 1', f'shot battle_units_{state}_en.png']
    open(f'{root}/tests/screens/battle_units_{state}.play', 'w').write('\n'.join(out) + '\n')
