// Runs the model off the page's thread: one module, so one calculation state,
// for the page's life. Requests are answered one at a time, in their order.
import type { EarthingModel, Reply, Request, StudyRun } from './model';

declare const createEarthingModel: () => Promise<EarthingModel>;

const scope = self as unknown as {
  onmessage: ((e: MessageEvent) => void) | null;
  postMessage(message: Reply, transfer?: Transferable[]): void;
};
const ready = createEarthingModel();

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
    case 'language':
      return m.setLanguage(r.name);
  }
}

scope.onmessage = (e: MessageEvent) => {
  const { id, request } = e.data as { id: number; request: Request };
  ready.then(
    (m) => {
      try {
        const started = performance.now();
        const value = answer(m, request);
        const took = performance.now() - started;
        // A study's points move to the page, not copied.
        const points = (value as StudyRun | null)?.points;
        scope.postMessage({ id, ok: true, value, took }, points ? [points.x.buffer, points.v.buffer, points.n.buffer] : []);
      } catch (error) {
        scope.postMessage({ id, ok: false, error: String(error) });
      }
    },
    (error) => scope.postMessage({ id, ok: false, error: String(error) }),
  );
};
