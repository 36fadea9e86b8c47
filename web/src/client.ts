// The page's side of the worker. The worker's code, the model included, is
// part of this file: from a page opened from disk a worker can only be made
// from a Blob URL.
import type { ErrorEvent, LimitsRefusal, ModelTables, ParameterRow, Reply, Request, StudyRun, StudyTables } from './model';

declare const __WORKER_SOURCE__: string;

let worker: Worker | null = null;
let nextId = 0;
const pending = new Map<number, { resolve: (v: unknown) => void; reject: (e: Error) => void }>();
let failure: ((message: string) => void) | null = null;

function start(): Worker {
  const url = URL.createObjectURL(new Blob([__WORKER_SOURCE__], { type: 'text/javascript' }));
  const w = new Worker(url);
  w.onmessage = (e: MessageEvent<Reply>) => {
    const waiting = pending.get(e.data.id);
    if (!waiting) return;
    pending.delete(e.data.id);
    if (e.data.ok) waiting.resolve(e.data.value);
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
  worker ??= start();
  const id = nextId++;
  return new Promise<T>((resolve, reject) => {
    pending.set(id, { resolve: resolve as (v: unknown) => void, reject });
    worker!.postMessage({ id, request });
  });
}

export const model = {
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
};
