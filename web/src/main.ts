// The exercise's window as a page: puts together the tabs and their pages,
// the parameter panel, the study pages, the message box, the help and the
// status line, and the keys that belong to the whole page.
import { actionOfKey } from './actions';
import { model } from './client';
import { bringToFront, createDialog, message, modelFailed, onClickBeside } from './dialog';
import { h, lines } from './dom';
import { Help } from './help';
import { ParameterPanel } from './parameters';
import { printedReport } from './report';
import { Activity, StatusLine } from './status';
import { StudyPage } from './study';
import { Pages } from './tabs';
import { fill, LANG, LANGUAGES, languageName, T, W } from './texts';

// The model's defaults as the fields show them ("2,7"), the pages that edit
// each field, and the studies in the order of their pages, put in by the build.
declare const __DEFAULT_TEXTS__: string[];
declare const __EDITABLE_ON__: number[][];
declare const __STUDIES__: { kind: number; page: number; title: string }[];

function seasonalTable(): HTMLElement[] {
  const s = T.seasonal;
  const prompt = h('p', { class: 'prompt', id: 'seasonal-prompt' }, s.prompt);
  const table = h('table', { class: 'seasonal', 'aria-describedby': 'seasonal-prompt' });
  const head1 = h('tr');
  const zone = h('th', { rowspan: '2', scope: 'col' });
  s.zoneHeading.forEach((part, i) => zone.append(...(i ? [h('br'), part] : [part])));
  head1.append(zone, h('th', { colspan: '4', scope: 'colgroup' }, s.heading));
  const head2 = h('tr');
  for (const c of s.columnHeadings) head2.append(h('th', { scope: 'col' }, c));
  const thead = h('thead');
  thead.append(head1, head2);
  const tbody = h('tbody');
  s.zones.forEach((name, r) => {
    const tr = h('tr');
    tr.append(h('th', { scope: 'row' }, name));
    for (const column of s.columns) tr.append(h('td', {}, column[r]));
    tbody.append(tr);
  });
  table.append(thead, tbody);
  return [prompt, table];
}

// The page's language, each language by its own name; choosing one opens
// the page again in it.
function languageSwitch(choose: (lang: string, select: HTMLSelectElement) => void): HTMLSelectElement {
  const select = h('select', { id: 'language', class: 'language', 'aria-label': W.language });
  for (const lang of LANGUAGES) {
    const option = h('option', { value: lang, lang }, languageName(lang));
    option.selected = lang === LANG;
    select.append(option);
  }
  select.addEventListener('change', () => choose(select.value, select));
  return select;
}

function start(): void {
  document.title = T.caption;
  document.documentElement.lang = W.lang;
  const status = new StatusLine();
  const activity = new Activity();
  const fields = new ParameterPanel(__DEFAULT_TEXTS__, __EDITABLE_ON__, status);
  const texts = () => fields.texts();
  const studies: StudyPage[] = [];
  const onPage = (page: number) => studies.find((st) => st.section === pages.panels[page]);
  const reportSection = h('section', { id: 'report', class: 'report', 'aria-hidden': 'true' });
  // The report the page prints, drawn from the model's document: after a
  // study, when a field's text is changed, and before printing.
  let report: ReturnType<typeof printedReport> | null = null;
  const print = async () => report?.print();
  const studied = () => void report?.refresh();
  // A page change asked for while a study runs: its box, if one is open,
  // comes to the user, and the status line says why nothing happens.
  const refuse = () => {
    bringToFront();
    status.say(fill(W.studyRunning, activity.study));
  };

  const pages: Pages = new Pages({
    texts,
    activity,
    refused: refuse,
    shown: (page) => {
      status.withdrawTold();
      fields.setPage(page);
      onPage(page)?.draw();
    },
    firstControl: (page) => pages.panels[page].querySelector<HTMLElement>('textarea, [tabindex="0"]') ?? fields.firstEnabled(),
  });
  const [title, task, seasonal] = pages.panels;
  title.append(lines(T.titleLines, 'memo title-memo'));
  task.append(lines(T.taskLines, 'memo task-memo'));
  seasonal.append(...seasonalTable());
  for (const { kind, page } of __STUDIES__)
    studies.push(new StudyPage(kind, pages.panels[page], pages.buttonBars[page], { texts, status, activity, print, studied }));
  pages.addNextButtons();
  report = printedReport(reportSection, () => ({ texts: texts(), computed: studies.map((s) => s.computed) }), model.report);

  const help = new Help();
  const header = h('header');
  const top = h('div', { class: 'top' });
  const controls = h('div', { class: 'top-controls' });
  // The page opens again in the other language: the curves shown go, so the
  // user is asked first where there are any.
  const switchTo = async (lang: string, select: HTMLSelectElement) => {
    const shown = studies.some((st) => st.xs.length > 0);
    if (shown && (await message(W.languageClears, W.language, true, W.cancel)) !== 'ok') select.value = LANG;
    else fields.reopenIn(lang);
  };
  controls.append(languageSwitch(switchTo), help.button);
  top.append(h('h1', {}, T.caption), controls);
  header.append(top, pages.tablist);
  const main = h('main');
  main.append(...pages.panels);
  const layout = h('div', { class: 'layout' });
  layout.append(main, fields.element);
  document.body.append(header, layout, status.bar, status.live, createDialog(), help.box, reportSection);
  // On a phone the fields come under the page, and its buttons under them.
  const phone = matchMedia('(max-width: 700px)');
  const placeButtons = () =>
    pages.buttonBars.forEach((bar, i) => (phone.matches && i > 0 ? fields.element : pages.panels[i]).append(bar));
  phone.addEventListener('change', placeButtons);
  placeButtons();
  pages.show(0);

  onClickBeside(() => activity.running && refuse());
  fields.element.addEventListener('change', studied);
  window.addEventListener('keydown', (e) => {
    if (e.key === 'F1') {
      e.preventDefault();
      help.open();
      return;
    }
    // Ctrl+Tab belongs to the tabs and their pages, as in the window: from
    // the fields beside them it does nothing.
    const ctrlTab = e.key === 'Tab' && e.ctrlKey && !e.altKey && !e.metaKey && !fields.element.contains(e.target as Node);
    if ((ctrlTab || actionOfKey(e)) && document.querySelector('dialog[open]')) {
      // An open box keeps the keys of the page behind it.
      e.preventDefault();
      if (activity.running) refuse();
      return;
    }
    if (ctrlTab) {
      e.preventDefault();
      pages.step(e.shiftKey ? -1 : 1);
    } else {
      const action = actionOfKey(e);
      if (!action) return;
      e.preventDefault();
      const study = onPage(pages.active);
      if (study) void study.act(action);
      else if (action.needs === 'idle' && !activity.running) void action.run(studies[0], { texts, status, activity, print, studied });
    }
  });
  model.onFailure((m) => void modelFailed(m));
  // The charts learn their widths here, so that drawing one reads no layout.
  let resizing = 0;
  const resized = new ResizeObserver((entries) => {
    for (const e of entries) {
      const study = studies.find((st) => st.box === e.target);
      if (study) study.width = e.contentRect.width;
    }
    cancelAnimationFrame(resizing);
    resizing = requestAnimationFrame(() => onPage(pages.active)?.draw());
  });
  studies.forEach((st) => resized.observe(st.box));
  // The model loads while the user reads the title page.
  void model.parameters();
}

start();
