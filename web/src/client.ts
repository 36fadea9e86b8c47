// The page's side of the worker. The worker's code, the model included, is
// part of this file: from a page opened from disk a worker can only be made
// from a Blob URL.
import { LANG } from './texts';
import type { ErrorEvent, LimitsRefusal, ModelTables, ParameterRow, Reply, Request, StudyRun, StudyTables } from './model';

declare const __WORKER_SOURCE__: string;

let worker: Worker | null = null;
let nextId = 0;
const pending = new Map<number, { resolve: (v: unknown) => void; reject: (e: Error) => void; times: Times }>();
let failure: ((message: string) => void) | null = null;
// Each kind of call's last times (performance.now(), ms): sent, answered,
// and its time in the worker; for web/bench.mjs.
type Times = { sent: number; answered: number; took: number };
const timing: Partial<Record<Request['op'], Times>> = {};

function start(): Worker {
  const url = URL.createObjectURL(new Blob([__WORKER_SOURCE__], { type: 'text/javascript' }));
  const w = new Worker(url);
  w.onmessage = (e: MessageEvent<Reply>) => {
    const waiting = pending.get(e.data.id);
    if (!waiting) return;
    pending.delete(e.data.id);
    waiting.times.answered = performance.now();
    if (e.data.ok) {
      waiting.times.took = e.data.took;
      waiting.resolve(e.data.value);
    }
    else waiting.reject(new Error(e.data.error));
  };
  w.onerror = (e) => {
    const message = e.message || 'worker';
    for (const p of pending.values()) p.reject(new Error(message));
    pending.clear();
    failure?.(message);
  };
  return w;
}

function call<T>(request: Request): Promise<T> {
  if (!worker) {
    worker = start();
    // The model's texts in the page's language, before anything it answers.
    if (request.op !== 'language') void call({ op: 'language', name: LANG });
  }
  const id = nextId++;
  return new Promise<T>((resolve, reject) => {
    const times = { sent: performance.now(), answered: 0, took: 0 };
    timing[request.op] = times;
    pending.set(id, { resolve: resolve as (v: unknown) => void, reject, times });
    worker!.postMessage({ id, request });
  });
}

export const model = {
  timing,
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
