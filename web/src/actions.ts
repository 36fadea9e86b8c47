// The study pages' export actions, in the order of their buttons: what each
// needs to be taken, its keys where the browser leaves them to the page,
// and what it does.
import { copyText, download, pngBlob, svgText } from './exports';
import type { StatusLine } from './status';
import type { StudyContext, StudyPage } from './study';
import { fill, W } from './texts';

export interface ExportAction {
  id: string; // the button's data-action
  caption: string;
  // finished: a study that ran to its end; points: any points shown; idle: no study running
  needs: 'finished' | 'points' | 'idle';
  keys?: string; // as aria-keyshortcuts writes them
  code?: string; // the key's KeyboardEvent.code, with Ctrl, in any keyboard layout
  shift?: boolean;
  run(page: StudyPage, ctx: StudyContext): void | Promise<void>;
}

// The largest side of a PNG picture, as in the window.
const LARGEST_SIDE = 8000;

function save(status: StatusLine, name: string, blob: Blob): void {
  download(name, blob);
  status.tell(fill(W.saved, name));
}

async function copyPoints(page: StudyPage, { status }: StudyContext): Promise<void> {
  if (!page.run?.clipboard) return;
  try {
    await copyText(page.run.clipboard);
    status.tell(fill(W.copied, page.name, page.xs.length));
  } catch (error) {
    status.tell(fill(W.copyFailed, String(error)));
  }
}

function saveCsv(page: StudyPage, { status }: StudyContext): void {
  if (!page.run?.csv) return;
  // The byte-order mark makes spreadsheet programs read the header as UTF-8.
  save(status, page.name + '.csv', new Blob(['\ufeff' + page.run.csv], { type: 'text/csv;charset=utf-8' }));
}

// The whole curve in a fresh drawing: at the size the user chose, or at the
// screen's size for twice its pixels.
function picture(page: StudyPage, chosen: boolean): { svg: SVGSVGElement; scale: number } {
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  let [width, height] = page.screenSize();
  let scale = 2;
  if (chosen) {
    const side = (input: HTMLInputElement, fallback: number) => {
      const v = Math.round(Number(input.value));
      return input.value && v >= 16 ? Math.min(v, LARGEST_SIDE) : fallback;
    };
    [width, height] = [side(page.pngSize[0], width * 2), side(page.pngSize[1], height * 2)];
    scale = 1;
  }
  page.drawWhole(svg, width, height);
  return { svg, scale };
}

async function savePng(page: StudyPage, { status }: StudyContext): Promise<void> {
  const chosen = page.pngSize.some((input) => input.value !== '');
  const { svg, scale } = picture(page, chosen);
  save(status, page.name + '.png', await pngBlob(svg, scale));
}

function saveSvg(page: StudyPage, { status }: StudyContext): void {
  save(status, page.name + '.svg', new Blob([svgText(picture(page, false).svg)], { type: 'image/svg+xml' }));
}

export const exportActions: ExportAction[] = [
  { id: 'copy', caption: W.copyPoints, needs: 'finished', keys: 'Control+Shift+C', code: 'KeyC', shift: true, run: copyPoints },
  { id: 'csv', caption: W.saveCsv, needs: 'finished', keys: 'Control+Shift+S', code: 'KeyS', shift: true, run: saveCsv },
  { id: 'png', caption: W.savePng, needs: 'finished', run: savePng },
  { id: 'svg', caption: W.saveSvg, needs: 'finished', run: saveSvg },
  { id: 'print', caption: W.print, needs: 'idle', keys: 'Control+P', code: 'KeyP', run: (_, ctx) => ctx.print() },
  { id: 'whole', caption: W.wholeCurve, needs: 'points', keys: 'Control+0', code: 'Digit0', run: (page) => page.showWholeCurve() },
];

// The action a key press asks for, if any.
export function actionOfKey(e: KeyboardEvent): ExportAction | undefined {
  if (!e.ctrlKey || e.altKey || e.metaKey) return undefined;
  return exportActions.find((a) => a.code === e.code && !!a.shift === e.shiftKey);
}
