// The page's side of the model. The model runs on the page's own thread: a
// study takes about half a millisecond, well inside a frame, and handing it
// to a worker and back cost the click half as much again as the study
// itself. The calls still answer promises, so that the pages wait for the
// model to load as they waited for it before.
import { LANG } from './texts';
import type { EarthingModel, ErrorEvent, LimitsRefusal, ModelTables, ParameterRow, Request, StudyRun, StudyTables } from './model';

// Defined by the model's own script, which comes before the page's.
declare const createEarthingModel: () => Promise<EarthingModel>;

let loading: Promise<EarthingModel> | null = null;
let ready = false;
let failure: ((message: string) => void) | null = null;
// Each kind of call's last times (performance.now(), ms): asked, answered,
// and the model's time in it; for web/bench.mjs.
type Times = { sent: number; answered: number; took: number };
const timing: Partial<Record<Request['op'], Times>> = {};

function loaded(): Promise<EarthingModel> {
  if (!loading) {
    // A model that fails to load fails its calls, and says so once.
    loading = Promise.resolve().then(() => createEarthingModel()).then((m) => {
      // The model's texts in the page's language, before anything it answers.
      m.setLanguage(LANG);
      ready = true;
      return m;
    });
    loading.catch((error) => failure?.(String(new Error(String(error)))));
  }
  return loading;
}

function answer(m: EarthingModel, r: Request): unknown {
  switch (r.op) {
    case 'parameters':
      return m.parameters();
    case 'read':
      return m.readParameters(r.texts);
    case 'check':
      return m.checkTaskPage(r.texts);
    case 'run':
      return m.runStudy(r.kind, r.texts);
    case 'end':
      return m.endLastStudy(r.index);
    case 'tables':
      return m.tables(r.kind);
    case 'report':
      return m.report(r.texts, r.computed, r.date);
  }
}

// Answers in the order asked: once the model has loaded, each call runs as
// soon as the code that asked it gives way.
function call<T>(request: Request): Promise<T> {
  const sent = performance.now();
  return loaded().then((m) => {
    const started = performance.now();
    let value: unknown;
    try {
      value = answer(m, request);
    } catch (error) {
      throw new Error(String(error));
    }
    const answered = performance.now();
    timing[request.op] = { sent, answered, took: answered - started };
    return value as T;
  });
}

export const model = {
  timing,
  // Whether the model has loaded: its calls then answer at once.
  loaded: () => ready,
  onFailure(handler: (message: string) => void) {
    failure = handler;
  },
  parameters: () => call<ParameterRow[]>({ op: 'parameters' }),
  read: (texts: string[]) => call<ErrorEvent | null>({ op: 'read', texts }),
  check: (texts: string[]) => call<ErrorEvent | LimitsRefusal | null>({ op: 'check', texts }),
  run: (kind: number, texts: string[]) => call<StudyRun>({ op: 'run', kind, texts }),
  end: (index: number) => call<StudyRun | null>({ op: 'end', index }),
  tables: (kind: number) =>
    call<ModelTables | null>({ op: 'tables', kind }).then((t): StudyTables | null => t && { ...t, readouts: t.readouts.split('\n') }),
  report: (texts: string[], computed: boolean[], date: string) => call<string>({ op: 'report', texts, computed, date }),
};
